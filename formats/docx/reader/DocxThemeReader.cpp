#include "formats/docx/reader/DocxThemeReader.h"

#include "base/core/Format.h"
#include "base/core/MemoryStream.h"
#include "base/packaging/OpcPackage.h"
#include "base/packaging/OpcPackageBase.h"
#include "base/packaging/OpcPackagePart.h"
#include "drawing/dml/format/DmlColor.h"
#include "drawing/dml/format/DmlRawMarkup.h"
#include "drawing/dml/styles/ThemeColorConverter.h"
#include "formats/docx/reader/DocxDefaultThemeReader.h"
#include "formats/docx/reader/DocxDocumentReader.h"
#include "formats/docx/reader/DocxPartReaderScope.h"
#include "formats/docx/reader/DocxReaderFactory.h"
#include "formats/wordml/DocxRelationshipTypes.h"
#include "model/document/Document.h"
#include "model/loading/LoadOptions.h"
#include "model/saving/OoxmlComplianceInfo.h"
#include "model/settings/DocPr.h"
#include "model/settings/ThemeFontLanguages.h"
#include "model/themes/Theme.h"

namespace Quiren::Tarnel::Docx {
namespace {

using Drawing::Core::Dml::DmlHexRgbColor;
using Drawing::Core::Dml::DmlRawColor;
using Drawing::Core::Dml::DmlSystemColor;
using Themes::ThemeColor;

// The scheme colours a colour scheme names, Dark1 (0) to FollowedHyperlink (11).
constexpr int32_t kSchemeColorCount = 12;

constexpr char16_t kThemeContentType[] = u"application/vnd.openxmlformats-officedocument.theme+xml";

// The theme part of a theme package: by the package's own relationship (either vocabulary), else
// the first part that holds a theme (packages that reach it through a part of their own).
OpcPackaging::OpcPackagePart* FindThemePart(OpcPackaging::OpcPackage& package) {
    for (bool strict : {false, true}) {
        if (OpcPackaging::OpcPackagePart* part =
                package.GetPartByRelationshipType(nullptr, WordML::DocxRelationshipTypes(strict).Theme()))
            return part;
    }
    for (const auto& [name, part] : package.Parts()) {
        if (part->ContentType() == kThemeContentType)
            return part.Get();
    }
    return nullptr;
}

// The scheme colour a child of `clrScheme` names, or -1.
int32_t SchemeColorSlot(const String& name) {
    for (int32_t slot = 0; slot < kSchemeColorCount; ++slot) {
        if (Drawing::Core::Dml::ThemeColorConverter::ToString(static_cast<ThemeColor>(slot)) == name)
            return slot;
    }
    return -1;
}

}  // namespace

DocxThemeReader::DocxThemeReader(DocxDocumentReader& reader, Themes::Theme& theme, Sharing sharing)
    : DmlReaderBase(reader.CurrentReader(), reader.LoadOptions().WarningCallback()),
      reader_(reader),
      theme_(theme),
      sharing_(sharing) {}

void DocxThemeReader::Read(DocxDocumentReader& reader) {
    if (reader.LoadOptions().SkipFormatting())
        return;
    OpcPackaging::OpcPackagePart* part =
        reader.Package().GetPartByRelationshipType(reader.CurrentReader().Part(), reader.RelTypes().Theme());
    if (part)
        ReadPart(reader, *part);
}

void DocxThemeReader::ReadPart(DocxDocumentReader& reader, OpcPackaging::OpcPackagePart& part) {
    reader.PushPartReader(std::make_unique<DocxXmlReader>(part, reader.LoadOptions().WarningCallback(),
                                                          reader.ComplianceInfo()));
    DocxPartReaderScope scope(reader);
    Ref<Themes::Theme> theme = NewTheme(reader);
    if (auto* document = dynamic_cast<Tarnel::Document*>(reader.Document()))
        document->SetTheme(theme);
    theme->SetThemePart(Ref<OpcPackaging::OpcPackagePart>(&part), reader.CurrentReader().NamespaceURI());
    ReadRelatedParts(reader, part, *theme);
    DocxThemeReader(reader, *theme, Sharing::Document).ReadCore();
}

void DocxThemeReader::ReadPackage(Document& document, std::span<const uint8_t> package) {
    Ref<MemoryStream> stream = MemoryStream::Create(ByteArray(package), false);
    OpcPackaging::OpcPackage opened(*stream);
    OpcPackaging::OpcPackagePart* part = FindThemePart(opened);
    if (!part)
        return;
    // A record of its own: what the theme package uses says nothing of the document's vocabulary.
    auto compliance = MakeRef<Saving::OoxmlComplianceInfo>();
    auto options = MakeRef<Loading::LoadOptions>();
    options->SetWarningCallback(Ref<IWarningCallback>(document.WarningCallback()));
    Ref<OpcPackaging::OpcPackagePart> stub = DocxDefaultThemeReader::GetDocxDocumentReaderStub();
    std::unique_ptr<DocxDocumentReader> reader =
        DocxReaderFactory::CreateDocumentReader(opened, *stub, document, options, compliance);
    ReadPart(*reader, *part);
}

Ref<Themes::Theme> DocxThemeReader::ReadThemeXml(DocxDocumentReader& reader, Sharing sharing) {
    DocxPartReaderScope scope(reader);
    Ref<Themes::Theme> theme = NewTheme(reader);
    DocxThemeReader(reader, *theme, sharing).ReadCore();
    return theme;
}

Ref<Themes::Theme> DocxThemeReader::NewTheme(DocxDocumentReader& reader) {
    auto theme = MakeRef<Themes::Theme>();
    // Shared, so that languages the settings give later apply to the theme too.
    if (DocumentBase* document = reader.Document())
        theme->SetThemeFontLanguages(
            Ref<Settings::ThemeFontLanguages>(document->DocPr()->ThemeFontLanguages()));
    return theme;
}

void DocxThemeReader::ReadRelatedParts(DocxDocumentReader& reader, OpcPackaging::OpcPackagePart& part,
                                       Themes::Theme& theme) {
    for (const auto& [id, relationship] : part.Rels()) {
        if (relationship->IsExternal())
            continue;
        const String name = part.GetRelatedPartName(*relationship);
        if (OpcPackaging::OpcPackagePart* related = reader.Package().GetPartByName(name)) {
            theme.RelatedParts()[id.ToU16String()] = Ref<OpcPackaging::OpcPackagePart>(related);
            continue;
        }
        reader.Warn(WarningType::DataLoss, WarningSource::Docx,
                    Format(u"Theme part '{0}' is missing.", name));
    }
}

String DocxThemeReader::Keep(const String& text) const {
    return sharing_ == Sharing::Process && !text.IsNull() ? String::MakeImmortal(text.View()) : text;
}

void DocxThemeReader::ReadCore() {
    Xml::AnyXmlReader& xml = Xml();
    theme_.SetName(Keep(xml.ReadAttribute(u"name", String::Empty())));
    const int32_t depth = xml.ElementDepth();
    while (ReadChild(depth)) {
        const String name = xml.LocalName();
        if (name == u"themeElements") {
            ReadThemeElements();
        } else if (name == u"extLst") {
            theme_.SetExtensions(ReadSourceMarkup(sharing_ == Sharing::Process));
        } else if (name == u"objectDefaults") {
            ReadObjectDefaults();
        } else if (name == u"custClrLst" || name == u"extraClrSchemeLst") {
            // The writer copies them from the source part.
            xml.IgnoreElement();
        } else {
            WarnUnexpectedAndIgnoreElement();
        }
    }
}

void DocxThemeReader::ReadThemeElements() {
    Xml::AnyXmlReader& xml = Xml();
    const int32_t depth = xml.ElementDepth();
    while (ReadChild(depth)) {
        const String name = xml.LocalName();
        if (name == u"clrScheme")
            ReadColorScheme();
        else if (name == u"fontScheme")
            ReadFontScheme();
        else if (name == u"fmtScheme")
            ReadFormatScheme();
        else if (name == u"extLst")
            SkipExtensionList();
        else
            WarnUnexpectedAndIgnoreElement();
    }
}

void DocxThemeReader::ReadColorScheme() {
    Xml::AnyXmlReader& xml = Xml();
    Themes::ThemeColors* colors = theme_.ColorScheme();
    colors->SetName(Keep(xml.ReadAttribute(u"name", String::Empty())));
    const int32_t depth = xml.ElementDepth();
    while (ReadChild(depth)) {
        const String name = xml.LocalName();
        if (const int32_t slot = SchemeColorSlot(name); slot >= 0)
            ReadChildColor(slot);
        else if (name == u"extLst")
            SkipExtensionList();
        else
            WarnUnexpectedAndIgnoreElement();
    }
}

void DocxThemeReader::ReadChildColor(int32_t slot) {
    Xml::AnyXmlReader& xml = Xml();
    const int32_t depth = xml.ElementDepth();
    bool first = true;
    while (ReadChild(depth)) {
        if (!first) {
            xml.IgnoreElement();
            continue;
        }
        first = false;
        const String kind = xml.LocalName();
        // Modifiers have no place in the model: such a colour is kept whole and resolves to its base.
        const bool isRgb = kind == u"srgbClr";
        const bool isSystem = kind == u"sysClr";
        const String value = xml.ReadAttribute(u"val", String::Empty());
        const String last = isSystem ? xml.ReadAttribute(u"lastClr", String::Empty()) : String();
        Ref<Drawing::Core::Dml::DmlColor> color;
        if ((isRgb || isSystem) && xml.IsEmptyElement()) {
            color = isRgb ? Ref<Drawing::Core::Dml::DmlColor>(MakeRef<DmlHexRgbColor>(Keep(value)))
                          : MakeRef<DmlSystemColor>(Keep(value), Keep(last));
            xml.IgnoreElement();
        } else if (Ref<Drawing::Core::Dml::DmlRawMarkup> markup =
                       ReadSourceMarkup(sharing_ == Sharing::Process)) {
            const Quiren::Drawing::DrColor base = isRgb      ? DmlHexRgbColor::Parse(value)
                                                  : isSystem ? DmlHexRgbColor::Parse(last)
                                                             : Quiren::Drawing::DrColor::Empty();
            color = MakeRef<DmlRawColor>(std::move(markup), base);
        }
        if (color)
            theme_.ColorScheme()->AddColor(std::move(color), slot);
    }
}

void DocxThemeReader::ReadFontScheme() {
    Xml::AnyXmlReader& xml = Xml();
    theme_.SetFontSchemeName(Keep(xml.ReadAttribute(u"name", String::Empty())));
    const int32_t depth = xml.ElementDepth();
    while (ReadChild(depth)) {
        const String name = xml.LocalName();
        if (name == u"majorFont")
            theme_.SetMajorFonts(ReadFonts());
        else if (name == u"minorFont")
            theme_.SetMinorFonts(ReadFonts());
        else if (name == u"extLst")
            SkipExtensionList();
        else
            WarnUnexpectedAndIgnoreElement();
    }
}

Ref<Themes::ThemeFonts> DocxThemeReader::ReadFonts() {
    Xml::AnyXmlReader& xml = Xml();
    auto fonts = MakeRef<Themes::ThemeFonts>();
    String latin;
    String eastAsian;
    String complexScript;
    const int32_t depth = xml.ElementDepth();
    while (ReadChild(depth)) {
        const String name = xml.LocalName();
        if (name == u"latin")
            latin = ReadFont();
        else if (name == u"ea")
            eastAsian = ReadFont();
        else if (name == u"cs")
            complexScript = ReadFont();
        else if (name == u"font")
            ReadSupplementalFont(*fonts);
        else if (name == u"extLst")
            SkipExtensionList();
        else
            WarnUnexpectedAndIgnoreElement();
    }
    fonts->SetFontsForLoad(std::move(latin), std::move(eastAsian), std::move(complexScript));
    return fonts;
}

String DocxThemeReader::ReadFont() {
    Xml::AnyXmlReader& xml = Xml();
    String typeface = String::Empty();
    // The character set, PANOSE and pitch have no place in the model (the writer writes the
    // typeface only); they are accepted and dropped.
    while (xml.MoveToNextAttribute()) {
        const String name = xml.LocalName();
        if (name == u"typeface")
            typeface = Keep(xml.Value());
        else if (name != u"panose" && name != u"pitchFamily" && name != u"charset" && xml.Name() != u"xmlns")
            WarnUnexpected();
    }
    xml.MoveToElement();
    xml.IgnoreElement();
    return typeface;
}

void DocxThemeReader::ReadSupplementalFont(Themes::ThemeFonts& fonts) {
    Xml::AnyXmlReader& xml = Xml();
    String script;
    String typeface = String::Empty();
    while (xml.MoveToNextAttribute()) {
        const String name = xml.LocalName();
        if (name == u"script")
            script = xml.Value();
        else if (name == u"typeface")
            typeface = xml.Value();
        else if (xml.Name() != u"xmlns")
            WarnUnexpected();
    }
    xml.MoveToElement();
    xml.IgnoreElement();
    if (String::IsNullOrEmpty(script))
        return;
    fonts.AddSupplementalFont(MakeRef<Themes::ThemeSupplementalFont>(Keep(script), Keep(typeface)));
}

void DocxThemeReader::ReadFormatScheme() {
    Themes::FormatScheme* scheme = theme_.FormatScheme();
    scheme->SetName(Keep(Xml().ReadAttribute(u"name", String::Empty())));
    scheme->SetSourceMarkup(ReadSourceMarkup(sharing_ == Sharing::Process));
}

void DocxThemeReader::ReadObjectDefaults() {
    Xml::AnyXmlReader& xml = Xml();
    if (xml.IsEmptyElement()) {
        xml.IgnoreElement();
        return;
    }
    Ref<Drawing::Core::Dml::DmlRawMarkup> markup = ReadSourceMarkup(sharing_ == Sharing::Process);
    if (!markup)
        return;
    auto defaults = MakeRef<Themes::ThemeObjectDefaults>();
    defaults->SetSourceMarkup(std::move(markup));
    theme_.SetObjectDefaults(std::move(defaults));
}

}  // namespace Quiren::Tarnel::Docx
