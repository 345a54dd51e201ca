// A theme part for the tests of the theme reader, writer and theme packages: a package whose main
// part reaches "word/theme/theme1.xml", loaded and saved in memory.
#pragma once

#include <string>
#include <string_view>

#include "base/core/MemoryStream.h"
#include "base/packaging/OpcPackage.h"
#include "model/document/Document.h"
#include "model/loading/LoadOptions.h"
#include "model/saving/OoxmlSaveOptions.h"
#include "model/saving/SaveOutputParameters.h"
#include "model/warnings/WarningInfo.h"
#include "model/warnings/WarningInfoCollection.h"
#include "tests/formats/docx/DocxTestPackage.h"

namespace Quiren::Tarnel::Testing {

inline constexpr char kThemeContentType[] = "application/vnd.openxmlformats-officedocument.theme+xml";
inline constexpr char kDmlTransitional[] = "http://schemas.openxmlformats.org/drawingml/2006/main";
inline constexpr char kDmlStrict[] = "http://purl.oclc.org/ooxml/drawingml/main";

// The elements of a theme: `clrScheme` children, the font sets' children, then what follows
// `themeElements` at the root.
struct ThemeXml {
    std::string colors =
        "<a:dk1><a:sysClr val=\"windowText\" lastClr=\"000000\"/></a:dk1>"
        "<a:lt1><a:sysClr val=\"window\" lastClr=\"FFFFFF\"/></a:lt1>"
        "<a:dk2><a:srgbClr val=\"1F497D\"/></a:dk2><a:lt2><a:srgbClr val=\"EEECE1\"/></a:lt2>"
        "<a:accent1><a:srgbClr val=\"4F81BD\"/></a:accent1>"
        "<a:accent2><a:prstClr val=\"red\"/></a:accent2>"
        "<a:accent3><a:srgbClr val=\"9BBB59\"><a:lumMod val=\"75000\"/></a:srgbClr></a:accent3>"
        "<a:accent4><a:srgbClr val=\"8064A2\"/></a:accent4><a:accent5><a:srgbClr val=\"4BACC6\"/></a:accent5>"
        "<a:accent6><a:srgbClr val=\"F79646\"/></a:accent6><a:hlink><a:srgbClr val=\"0000FF\"/></a:hlink>"
        "<a:folHlink><a:srgbClr val=\"800080\"/></a:folHlink>";
    std::string majorFonts =
        "<a:latin typeface=\"Cambria\" panose=\"02040503050406030204\" charset=\"0\"/><a:ea typeface=\"\"/>"
        "<a:cs typeface=\"\"/><a:font script=\"Jpan\" typeface=\"J1\"/><a:font script=\"Arab\" "
        "typeface=\"A\"/>"
        "<a:font script=\"Jpan\" typeface=\"J2\"/><a:font typeface=\"Scriptless\"/>";
    std::string minorFonts = "<a:latin typeface=\"Calibri\"/><a:ea typeface=\"\"/><a:cs typeface=\"\"/>";
    std::string formatScheme =
        "<a:fmtScheme name=\"Test\"><a:fillStyleLst><a:solidFill><a:schemeClr val=\"phClr\"/></a:solidFill>"
        "</a:fillStyleLst><a:lnStyleLst><a:ln w=\"9525\"><a:solidFill><a:schemeClr "
        "val=\"phClr\"/></a:solidFill>"
        "</a:ln></a:lnStyleLst><a:effectStyleLst><a:effectStyle><a:effectLst/></a:effectStyle></"
        "a:effectStyleLst>"
        "<a:bgFillStyleLst><a:solidFill><a:schemeClr "
        "val=\"phClr\"/></a:solidFill></a:bgFillStyleLst></a:fmtScheme>";
    std::string afterElements =
        "<a:objectDefaults><a:spDef><a:spPr/><a:bodyPr/><a:lstStyle/></a:spDef></a:objectDefaults>"
        "<a:custClrLst><a:custClr name=\"Mine\"><a:srgbClr val=\"123456\"/></a:custClr></a:custClrLst>"
        "<a:extraClrSchemeLst/>"
        "<a:extLst><a:ext uri=\"{00000000-0000-0000-0000-000000000001}\"><a:kept/></a:ext></a:extLst>";
    std::string namespaceUri = kDmlTransitional;

    [[nodiscard]] std::string Xml() const {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<a:theme xmlns:a=\"" +
               namespaceUri + "\" name=\"Test Theme\"><a:themeElements><a:clrScheme name=\"Test Colors\">" +
               colors + "</a:clrScheme><a:fontScheme name=\"Test Fonts\"><a:majorFont>" + majorFonts +
               "</a:majorFont><a:minorFont>" + minorFonts + "</a:minorFont></a:fontScheme>" + formatScheme +
               "</a:themeElements>" + afterElements + "</a:theme>";
    }
};

// A package with an empty body whose main part reaches the theme part holding `themeXml`.
inline Ref<MemoryStream> MakeThemePackage(std::string_view themeXml) {
    DocxTestPackage package(
        "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
        "<w:body><w:p/></w:body></w:document>");
    package.AddPart("word/theme/theme1.xml", kThemeContentType, DocxTestPackage::RelTypes().Theme().ToUtf8(),
                    themeXml);
    return package.Save();
}

struct LoadedTheme {
    Ref<Document> document;
    Ref<WarningInfoCollection> warnings = MakeRef<WarningInfoCollection>();

    [[nodiscard]] Themes::Theme* Theme() const { return document->ThemeIfAny(); }
    // The descriptions of the warnings of one source.
    [[nodiscard]] std::vector<std::string> Warnings(WarningSource source) const {
        std::vector<std::string> texts;
        for (int32_t i = 0; i < warnings->Count(); ++i)
            if (warnings->Item(i)->Source() == source)
                texts.push_back(warnings->Item(i)->Description().ToUtf8());
        return texts;
    }
    // The descriptions of the warnings of one type.
    [[nodiscard]] std::vector<std::string> Warnings(WarningType type) const {
        std::vector<std::string> texts;
        for (int32_t i = 0; i < warnings->Count(); ++i)
            if (warnings->Item(i)->WarningType() == type)
                texts.push_back(warnings->Item(i)->Description().ToUtf8());
        return texts;
    }
};

inline LoadedTheme LoadPackage(Ref<MemoryStream> package, bool skipFormatting = false) {
    LoadedTheme loaded;
    auto options = MakeRef<Loading::LoadOptions>();
    options->SetWarningCallback(loaded.warnings);
    options->SetLoadMode(skipFormatting ? 1 : 0);
    loaded.document = MakeRef<Document>(package.Get(), options.Get());
    return loaded;
}

inline LoadedTheme LoadTheme(std::string_view themeXml, bool skipFormatting = false) {
    return LoadPackage(MakeThemePackage(themeXml), skipFormatting);
}

// The saved package's entry as text, empty when it has none.
inline std::string SavedEntry(const Ref<MemoryStream>& docx, const String& name) {
    docx->SetPosition(0);
    OpcPackaging::OpcPackage package(*docx);
    OpcPackaging::OpcPackagePart* part = package.GetPartByName(name);
    if (!part)
        return std::string();
    ByteArray bytes = part->GetAsMemoryStream()->ToArray();
    return std::string(reinterpret_cast<const char*>(bytes.Data()), static_cast<size_t>(bytes.Length()));
}

inline Ref<MemoryStream> SaveDocx(
    Document& document, Saving::OoxmlCompliance compliance = Saving::OoxmlCompliance::Ecma376_2006) {
    auto options = MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::Docx);
    options->SetCompliance(compliance);
    auto saved = MemoryStream::Create();
    document.Save(saved.Get(), options.Get());
    return saved;
}

}  // namespace Quiren::Tarnel::Testing
