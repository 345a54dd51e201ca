#include "formats/docx/writer/ThemeWriter.h"

#include <gtest/gtest.h>

#include <string>

#include "JudgeProcess.h"

#include "base/packaging/OpcPackage.h"
#include "base/packaging/OpcPackagePart.h"
#include "drawing/DrColor.h"
#include "model/themes/Theme.h"
#include "tests/TestBytes.h"
#include "tests/formats/docx/DocxThemeTestPackage.h"

namespace Quiren::Tarnel::Docx {
namespace {

using Quiren::Drawing::DrColor;
using Quiren::Testing::HasProgram;
using Quiren::Testing::RunJudge;
using Quiren::Testing::ScratchFolder;
using Testing::LoadTheme;
using Testing::SavedEntry;
using Testing::SaveDocx;
using Testing::ThemeXml;

constexpr char16_t kSavedThemeEntry[] = u"/word/theme/theme1.xml";
constexpr char kThemeTestPython[] = "/usr/bin/python3";

size_t FindInTheme(const std::string& text, const std::string& what) {
    const size_t at = text.find(what);
    EXPECT_NE(at, std::string::npos) << what << " in " << text;
    return at;
}

TEST(ThemeWriterTest, UnchangedThemeIsCopiedByteForByte) {
    const std::string source = ThemeXml().Xml();
    Testing::LoadedTheme loaded = LoadTheme(source);
    EXPECT_EQ(SavedEntry(SaveDocx(*loaded.document), kSavedThemeEntry), source);
    // The main part reaches the copy through the theme relationship.
    Ref<MemoryStream> again = SaveDocx(*loaded.document);
    EXPECT_NE(SavedEntry(again, u"/word/_rels/document.xml.rels").find("theme/theme1.xml"),
              std::string::npos);
}

TEST(ThemeWriterTest, ChangedThemeIsRegeneratedWithTheKeptPiecesInPlace) {
    ThemeXml xml;
    // Not the schema's order: the copy keeps the source's.
    xml.afterElements =
        "<a:objectDefaults/><a:custClrLst><a:custClr name=\"Mine\"><a:srgbClr val=\"123456\"/></a:custClr>"
        "</a:custClrLst><a:extraClrSchemeLst/><a:extLst><a:ext uri=\"{1}\"><a:kept/></a:ext></a:extLst>";
    Testing::LoadedTheme loaded = LoadTheme(xml.Xml());
    loaded.Theme()->ColorScheme()->SetAccent1(DrColor::FromArgb(255, 0, 0));
    ASSERT_TRUE(loaded.Theme()->IsModified());

    const std::string saved = SavedEntry(SaveDocx(*loaded.document), kSavedThemeEntry);
    EXPECT_NE(saved, xml.Xml());
    EXPECT_EQ(saved.rfind("<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\"?>", 0), 0u) << saved;
    FindInTheme(saved, "<a:accent1><a:srgbClr val=\"ff0000\" /></a:accent1>");
    FindInTheme(saved, "<a:dk1><a:sysClr val=\"windowText\" lastClr=\"000000\" /></a:dk1>");
    // A colour of another kind is written as read, not refused.
    FindInTheme(saved, "<a:prstClr val=\"red\"");
    FindInTheme(saved, "<a:lumMod val=\"75000\"");
    // Typefaces only, supplemental fonts in their order.
    FindInTheme(saved,
                "<a:latin typeface=\"Cambria\" /><a:ea typeface=\"\" /><a:cs typeface=\"\" />"
                "<a:font script=\"Jpan\" typeface=\"J2\" /><a:font script=\"Arab\" typeface=\"A\" />");
    FindInTheme(saved, "<a:effectStyle><a:effectLst /></a:effectStyle>");
    const size_t objectDefaults = FindInTheme(saved, "<a:objectDefaults />");
    const size_t custom = FindInTheme(saved, "<a:custClrLst");
    const size_t extra = FindInTheme(saved, "<a:extraClrSchemeLst");
    const size_t extensions = FindInTheme(saved, "<a:extLst");
    EXPECT_LT(objectDefaults, custom);
    EXPECT_LT(custom, extra);
    EXPECT_LT(extra, extensions);
    FindInTheme(saved, "<a:kept />");
}

TEST(ThemeWriterTest, StrictThemeSavedTransitionalIsConverted) {
    ThemeXml xml;
    xml.namespaceUri = Testing::kDmlStrict;
    Testing::LoadedTheme loaded = LoadTheme(xml.Xml());
    const std::string saved = SavedEntry(SaveDocx(*loaded.document), kSavedThemeEntry);
    EXPECT_EQ(saved.find(Testing::kDmlStrict), std::string::npos) << saved;
    FindInTheme(saved, std::string("xmlns:a=\"") + Testing::kDmlTransitional + "\"");
    FindInTheme(saved, "<a:custClrLst");
    // And the other way: a strict save regenerates a transitional theme.
    Testing::LoadedTheme transitional = LoadTheme(ThemeXml().Xml());
    const std::string strict = SavedEntry(
        SaveDocx(*transitional.document, Saving::OoxmlCompliance::Iso29500_2008_Strict), kSavedThemeEntry);
    EXPECT_EQ(strict.find(Testing::kDmlTransitional), std::string::npos) << strict;
    FindInTheme(strict, "<a:prstClr");
}

TEST(ThemeWriterTest, RelatedPartsTravelWithTheTheme) {
    const std::string body =
        "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
        "<w:body><w:p/></w:body></w:document>";
    Testing::DocxTestPackage package(body);
    const std::string theme = "word/theme/theme1.xml";
    const std::string image = Testing::DocxTestPackage::RelTypes().Image().ToUtf8();
    package.AddPart(theme, Testing::kThemeContentType, Testing::DocxTestPackage::RelTypes().Theme().ToUtf8(),
                    ThemeXml().Xml());
    // A related part whose name the new package already uses, and one that is missing.
    package.Relate(theme, "rId8", image, "../document.xml").Relate(theme, "rId9", image, "../media/gone.png");
    Testing::LoadedTheme loaded = Testing::LoadPackage(package.Save());

    for (bool modified : {false, true}) {
        SCOPED_TRACE(modified);
        if (modified)
            loaded.Theme()->MajorFonts()->SetLatin(u"Changed");
        Ref<MemoryStream> saved = SaveDocx(*loaded.document);
        const std::string rels = SavedEntry(saved, u"/word/theme/_rels/theme1.xml.rels");
        FindInTheme(rels, "Id=\"rId9\"");
        FindInTheme(rels, "Target=\"NULL\"");
        const size_t at = FindInTheme(rels, "Target=\"../document.");
        const std::string target = rels.substr(at + 8, rels.find('"', at + 8) - at - 8);
        EXPECT_NE(target, "../document.xml");
        EXPECT_EQ(SavedEntry(saved, String::FromUtf8("/word/" + target.substr(3))), body) << target;
    }
}

TEST(ThemeWriterTest, BuiltInThemeIsWrittenFromTheModelAndReadsBack) {
    auto document = MakeRef<Document>();
    document->Theme()->ColorScheme()->SetAccent2(DrColor::FromArgb(1, 2, 3));
    const std::string saved = SavedEntry(SaveDocx(*document), kSavedThemeEntry);
    FindInTheme(saved,
                "<a:fmtScheme name=\"Office\"><a:fillStyleLst><a:solidFill><a:schemeClr val=\"phClr\" />");
    FindInTheme(saved, "<a:gradFill rotWithShape=\"1\"><a:gsLst><a:gs pos=\"0\">");
    FindInTheme(saved, "<a:ln w=\"9525\" cap=\"flat\" cmpd=\"sng\" algn=\"ctr\">");
    FindInTheme(saved, "<a:outerShdw blurRad=\"40000\" dist=\"20000\" dir=\"5400000\" rotWithShape=\"0\">");
    FindInTheme(saved, "<a:objectDefaults />");

    Testing::LoadedTheme loaded = LoadTheme(saved);
    ASSERT_NE(loaded.Theme(), nullptr);
    EXPECT_TRUE(Themes::Theme::ThemeColorsEquals(loaded.Theme(), document->Theme()));
    EXPECT_TRUE(Themes::Theme::ThemeFontsEquals(loaded.Theme(), document->Theme()));
    EXPECT_TRUE(loaded.Warnings(WarningSource::DrawingML).empty());
}

TEST(ThemeWriterTest, XmllintAcceptsARegeneratedTheme) {
    if (!HasProgram("/usr/bin/xmllint"))
        GTEST_SKIP() << "no xmllint";
    Testing::LoadedTheme loaded = LoadTheme(ThemeXml().Xml());
    loaded.Theme()->MinorFonts()->SetLatin(u"Arial");
    ScratchFolder folder;
    const std::string path = folder.File("theme1.xml");
    Quiren::Testing::WriteFile(
        path, Quiren::Testing::BytesOf(SavedEntry(SaveDocx(*loaded.document), kSavedThemeEntry)));
    EXPECT_TRUE(RunJudge({"/usr/bin/xmllint", "--noout", path}));
}

TEST(ThemeWriterTest, PythonDocxThemeComesBackByteForByte) {
    if (!HasProgram(kThemeTestPython))
        GTEST_SKIP() << "no python3";
    ScratchFolder folder;
    const std::string made = folder.File("made.docx");
    if (!RunJudge({kThemeTestPython, "-c", "import docx, sys; docx.Document().save(sys.argv[1])", made}))
        GTEST_SKIP() << "python3 without python-docx";
    ByteArray bytes = Quiren::Testing::ReadFile(made);
    auto input = MemoryStream::Create(bytes);
    const std::string original = SavedEntry(input, kSavedThemeEntry);
    ASSERT_FALSE(original.empty());
    Testing::LoadedTheme loaded = Testing::LoadPackage(MemoryStream::Create(bytes));
    ASSERT_NE(loaded.Theme(), nullptr);
    EXPECT_EQ(SavedEntry(SaveDocx(*loaded.document), kSavedThemeEntry), original);
}

}  // namespace
}  // namespace Quiren::Tarnel::Docx
