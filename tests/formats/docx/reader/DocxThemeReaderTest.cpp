#include "formats/docx/reader/DocxThemeReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/packaging/OpcPackagePart.h"
#include "drawing/dml/format/DmlColor.h"
#include "model/settings/DocPr.h"
#include "model/themes/Theme.h"
#include "tests/formats/docx/DocxThemeTestPackage.h"

namespace Quiren::Tarnel::Docx {
namespace {

using Drawing::Core::Dml::DmlHexRgbColor;
using Drawing::Core::Dml::DmlRawColor;
using Drawing::Core::Dml::DmlSystemColor;
using Testing::LoadTheme;
using Testing::ThemeXml;
using Themes::ThemeColor;

constexpr char kThemeUnexpected[] = "Tag or attribute with name '{0}' is unexpected.";

std::string ThemeWarningText(const char* format, const std::string& name) {
    std::string text = format;
    return text.replace(text.find("{0}"), 3, name);
}

TEST(DocxThemeReaderTest, ReadsNamesColoursAndFontsAndKeepsThePart) {
    Testing::LoadedTheme loaded = LoadTheme(ThemeXml().Xml());
    Themes::Theme* theme = loaded.Theme();
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(theme->Name(), u"Test Theme");
    EXPECT_EQ(theme->FontSchemeName(), u"Test Fonts");
    EXPECT_EQ(theme->ColorScheme()->Name(), u"Test Colors");
    ASSERT_NE(theme->ThemePart(), nullptr);
    EXPECT_EQ(theme->ThemePart()->Name(), u"/word/theme/theme1.xml");
    EXPECT_EQ(theme->ThemeNamespace().ToUtf8(), Testing::kDmlTransitional);
    EXPECT_FALSE(theme->IsModified());
    // The settings and the theme share one record of font languages.
    EXPECT_EQ(theme->ThemeFontLanguages(), loaded.document->DocPr()->ThemeFontLanguages());

    auto* dark1 = dynamic_cast<DmlSystemColor*>(theme->ColorScheme()->GetColor(ThemeColor::Dark1).Get());
    ASSERT_NE(dark1, nullptr);
    EXPECT_EQ(dark1->Value(), u"windowText");
    EXPECT_EQ(dark1->LastColor(), u"000000");
    auto* accent1 = dynamic_cast<DmlHexRgbColor*>(theme->ColorScheme()->GetColor(ThemeColor::Accent1).Get());
    ASSERT_NE(accent1, nullptr);
    EXPECT_EQ(accent1->Hex(), u"4F81BD");
    // A preset colour, and an RGB colour with a modifier, are kept as read; the latter resolves to
    // its base colour.
    auto* accent2 = dynamic_cast<DmlRawColor*>(theme->ColorScheme()->GetColor(ThemeColor::Accent2).Get());
    ASSERT_NE(accent2, nullptr);
    EXPECT_NE(accent2->Markup()->Markup().ToUtf8().find("<a:prstClr"), std::string::npos);
    auto* accent3 = dynamic_cast<DmlRawColor*>(theme->ColorScheme()->GetColor(ThemeColor::Accent3).Get());
    ASSERT_NE(accent3, nullptr);
    EXPECT_EQ(theme->ColorScheme()->Accent3().ToArgb(), static_cast<int32_t>(0xFF9BBB59));

    EXPECT_EQ(theme->MajorFonts()->Latin(), u"Cambria");
    EXPECT_EQ(theme->MinorFonts()->Latin(), u"Calibri");
    // A repeated script replaces the first in its place; a font without a script is dropped.
    const auto& supplemental = theme->MajorFonts()->SupplementalFonts();
    ASSERT_EQ(supplemental.size(), 2u);
    EXPECT_EQ(supplemental[0]->Script(), u"Jpan");
    EXPECT_EQ(supplemental[0]->Typeface(), u"J2");
    EXPECT_EQ(supplemental[1]->Script(), u"Arab");
    // Kept as read for the writer.
    ASSERT_NE(theme->FormatScheme()->SourceMarkup(), nullptr);
    EXPECT_EQ(theme->FormatScheme()->Name(), u"Test");
    ASSERT_NE(theme->ObjectDefaults(), nullptr);
    ASSERT_NE(theme->ObjectDefaults()->SourceMarkup(), nullptr);
    ASSERT_NE(theme->Extensions(), nullptr);
    EXPECT_TRUE(loaded.Warnings(WarningSource::DrawingML).empty());
}

TEST(DocxThemeReaderTest, WarnsOfWhatItDoesNotKnowAndReadsOn) {
    struct Case {
        const char* label;
        std::string colors;
        std::string after;
        std::vector<std::string> unexpected;
        std::vector<std::string> notSupported;
    };
    const Case cases[] = {
        {"unknown root child",
         "",
         "<a:objectDefaults/><a:strange><a:dk1/></a:strange><a:custClrLst/>",
         {ThemeWarningText(kThemeUnexpected, "strange")},
         {}},
        {"empty extLst in the colours", "<a:extLst/>", "", {}, {}},
        {"non-empty extLst in the colours",
         "<a:extLst><a:ext uri=\"x\"/><a:ext uri=\"y\"/></a:extLst>",
         "",
         {},
         {"Tag with name 'extLst' is not supported."}},
        {"processing instruction in a kept colour",
         "<a:accent2><a:prstClr val=\"red\"><?pi x?></a:prstClr></a:accent2>",
         "",
         {},
         {"Tag with name 'prstClr' is not supported."}},
        {"unknown colour-scheme child",
         "<a:accent9><a:srgbClr val=\"000000\"/></a:accent9>",
         "",
         {ThemeWarningText(kThemeUnexpected, "accent9")},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ThemeXml xml;
        xml.colors = "<a:dk2/>" + c.colors + "<a:accent1><a:srgbClr val=\"5B9BD5\"/></a:accent1>";
        xml.afterElements = c.after;
        Testing::LoadedTheme loaded = LoadTheme(xml.Xml());
        EXPECT_EQ(loaded.Warnings(WarningType::UnexpectedContent), c.unexpected);
        EXPECT_EQ(loaded.Warnings(WarningType::DataLoss), c.notSupported);
        // What follows is still read; an empty colour element stores nothing.
        ASSERT_NE(loaded.Theme(), nullptr);
        EXPECT_EQ(loaded.Theme()->ColorScheme()->Accent1().ToArgb(), static_cast<int32_t>(0xFF5B9BD5));
        EXPECT_EQ(loaded.Theme()->ColorScheme()->GetColor(ThemeColor::Dark2), nullptr);
    }
}

TEST(DocxThemeReaderTest, UnexpectedFontAttributesWarnWithoutSkipping) {
    ThemeXml xml;
    xml.minorFonts =
        "<a:latin typeface=\"Calibri\" odd=\"1\"/><a:font script=\"Hang\" typeface=\"H\" other=\"2\"/>";
    xml.afterElements = "<a:objectDefaults/>";
    Testing::LoadedTheme loaded = LoadTheme(xml.Xml());
    EXPECT_EQ(loaded.Warnings(WarningType::UnexpectedContent),
              (std::vector<std::string>{ThemeWarningText(kThemeUnexpected, "odd"),
                                        ThemeWarningText(kThemeUnexpected, "other")}));
    EXPECT_EQ(loaded.Theme()->MinorFonts()->Latin(), u"Calibri");
    ASSERT_EQ(loaded.Theme()->MinorFonts()->SupplementalFonts().size(), 1u);
    // An empty objectDefaults leaves the theme without object defaults.
    EXPECT_EQ(loaded.Theme()->ObjectDefaults(), nullptr);
}

TEST(DocxThemeReaderTest, MissingRelatedPartWarnsAndTheThemeStillLoads) {
    Testing::DocxTestPackage package(
        "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
        "<w:body><w:p/></w:body></w:document>");
    const std::string theme = "word/theme/theme1.xml";
    const std::string image = Testing::DocxTestPackage::RelTypes().Image().ToUtf8();
    package.AddPart(theme, Testing::kThemeContentType, Testing::DocxTestPackage::RelTypes().Theme().ToUtf8(),
                    ThemeXml().Xml());
    package.AddPart("word/media/image1.png", "image/png", image, std::string_view("png"), theme);
    package.Relate(theme, "rIdMissing", image, "../media/gone.png")
        .Relate(theme, "rIdWeb", image, "http://example.com/a.png", true);

    Testing::LoadedTheme loaded = Testing::LoadPackage(package.Save());
    EXPECT_EQ(loaded.Warnings(WarningType::DataLoss),
              (std::vector<std::string>{"Theme part '/word/media/gone.png' is missing."}));
    ASSERT_NE(loaded.Theme(), nullptr);
    const Themes::Theme::RelatedPartMap& related = loaded.Theme()->RelatedParts();
    ASSERT_EQ(related.size(), 1u);
    EXPECT_EQ(related.begin()->second->Name(), u"/word/media/image1.png");
}

TEST(DocxThemeReaderTest, SkipFormattingLeavesTheDocumentWithoutTheme) {
    EXPECT_EQ(LoadTheme(ThemeXml().Xml(), true).Theme(), nullptr);
    EXPECT_NE(LoadTheme(ThemeXml().Xml(), false).Theme(), nullptr);
}

}  // namespace
}  // namespace Quiren::Tarnel::Docx
