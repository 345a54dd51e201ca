// The smaller option families: their defaults and the checks they make.
#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "model/saving/DocSaveOptions.h"
#include "model/saving/DoclingSaveOptions.h"
#include "model/saving/HtmlFixedSaveOptions.h"
#include "model/saving/LatexSaveOptions.h"
#include "model/saving/MarkdownSaveOptions.h"
#include "model/saving/OdtSaveOptions.h"
#include "model/saving/OutlineOptions.h"
#include "model/saving/PclSaveOptions.h"
#include "model/saving/PdfSaveOptions.h"
#include "model/saving/RtfSaveOptions.h"
#include "model/saving/XamlFlowSaveOptions.h"
#include "model/saving/XlsxSaveOptions.h"

namespace Quiren::Tarnel::Saving {
namespace {

using Tarnel::SaveFormat;

TEST(FlowSaveOptionsTest, FamilyDefaults) {
    auto doc = MakeRef<DocSaveOptions>();
    EXPECT_TRUE(doc->AlwaysCompressMetafiles());
    EXPECT_FALSE(doc->SaveRoutingSlip());
    auto rtf = MakeRef<RtfSaveOptions>();
    EXPECT_FALSE(rtf->ExportCompactSize());
    EXPECT_TRUE(rtf->ExportImagesForOldReaders());
    EXPECT_FALSE(rtf->SaveImagesAsWmf());
    EXPECT_TRUE(rtf->WriteAllCompatibilityOptions());
    EXPECT_TRUE(rtf->WriteGlobalSectPr());
    EXPECT_EQ(MakeRef<OdtSaveOptions>()->MeasureUnit(), OdtSaveMeasureUnit::Centimeters);
    EXPECT_FALSE(MakeRef<DoclingSaveOptions>()->RenderNonImageShapes());
    EXPECT_THROW(MakeRef<DoclingSaveOptions>()->SetSaveFormat(SaveFormat::Markdown), ArgumentException);
    auto xlsx = MakeRef<XlsxSaveOptions>();
    EXPECT_EQ(xlsx->SectionMode(), XlsxSectionMode::MultipleWorksheets);
    EXPECT_EQ(xlsx->DateTimeParsingMode(), XlsxDateTimeParsingMode::UseCurrentLocale);

    auto markdown = MakeRef<MarkdownSaveOptions>();
    EXPECT_EQ(markdown->ListExportMode(), MarkdownListExportMode::MarkdownSyntax);
    EXPECT_EQ(markdown->OfficeMathExportMode(), MarkdownOfficeMathExportMode::Text);
    EXPECT_EQ(markdown->ExportAsHtml(), MarkdownExportAsHtml::None);
    EXPECT_EQ(markdown->EmptyParagraphExportMode(), MarkdownEmptyParagraphExportMode::EmptyLine);
    EXPECT_EQ(markdown->LinkExportMode(), MarkdownLinkExportMode::Auto);
    markdown->SetExportImagesAsBase64(true);
    EXPECT_TRUE(markdown->SaveImageOptions()->ExportImagesAsBase64());

    LatexSaveOptions latex;
    EXPECT_EQ(latex.InlineMathModeDelimiter(), LatexInlineMathModeDelimiter::Parentheses);
    EXPECT_EQ(latex.DisplayMathModeDelimiter(), LatexDisplayMathModeDelimiter::SquareBrackets);
    EXPECT_TRUE(latex.IsParseSpecialMathSymbols());
    EXPECT_TRUE(latex.PadInlineMathWithSpaces());

    auto xaml = MakeRef<XamlFlowSaveOptions>(SaveFormat::XamlFlowPack);
    EXPECT_EQ(xaml->ImagesFolder(), u"");
    EXPECT_EQ(xaml->ImageSavingCallback(), nullptr);
}

TEST(FlowSaveOptionsTest, FixedHtmlAndPclDefaultsAndChecks) {
    auto html = MakeRef<HtmlFixedSaveOptions>();
    EXPECT_TRUE(html->ShowPageBorder());
    EXPECT_EQ(html->PageHorizontalAlignment(), HtmlFixedPageHorizontalAlignment::Center);
    EXPECT_EQ(html->PageMargins(), 10);
    EXPECT_TRUE(html->ExportEmbeddedSvg());
    EXPECT_FALSE(html->ExportEmbeddedCss());
    EXPECT_EQ(html->CssClassNamesPrefix(), u"qn");
    EXPECT_EQ(html->IdPrefix(), u"");
    EXPECT_EQ(html->Encoding().GetPreamble().Length(), 3);
    EXPECT_THROW(html->SetFontFormat(static_cast<ExportFontFormat>(2)), ArgumentOutOfRangeException);
    EXPECT_THROW(html->SetPageHorizontalAlignment(static_cast<HtmlFixedPageHorizontalAlignment>(3)),
                 ArgumentOutOfRangeException);
    EXPECT_THROW(html->SetPageMargins(-1), ArgumentOutOfRangeException);
    EXPECT_THROW(html->SetEncoding(nullptr), ArgumentNullException);

    auto pcl = MakeRef<PclSaveOptions>();
    EXPECT_TRUE(pcl->RasterizeTransformedElements());
    EXPECT_EQ(pcl->FallbackFontName(), u"Arial");
    pcl->AddPrinterFont(u"Courier New", u"Courier");
    pcl->AddPrinterFont(u"Courier New", u"CourierPS");
    ASSERT_EQ(pcl->PrinterFonts().size(), 1u);
    EXPECT_EQ(pcl->PrinterFonts().begin()->second, u"CourierPS");
    EXPECT_THROW(pcl->SetSaveFormat(SaveFormat::Pdf), ArgumentException);
}

TEST(FlowSaveOptionsTest, OutlineLevelsRunZeroToNine) {
    auto pdf = MakeRef<PdfSaveOptions>();
    OutlineOptions& outline = *pdf->OutlineOptions();
    outline.SetHeadingsOutlineLevels(9);
    EXPECT_EQ(outline.HeadingsOutlineLevels(), 9);
    EXPECT_THROW(outline.SetHeadingsOutlineLevels(10), ArgumentOutOfRangeException);
    EXPECT_THROW(outline.SetExpandedOutlineLevels(-1), ArgumentOutOfRangeException);
    EXPECT_EQ(outline.HeadingsOutlineLevels(), 9);
}

TEST(FlowSaveOptionsTest, BookmarkOutlineLevelsByNameIgnoringCase) {
    auto pdf = MakeRef<PdfSaveOptions>();
    BookmarksOutlineLevelCollection& levels = *pdf->OutlineOptions()->BookmarksOutlineLevels();
    levels.Add(u"Zeta", 2);
    levels.Add(u"alpha", 1);
    EXPECT_EQ(levels.Count(), 2);
    EXPECT_EQ(levels.IndexOfKey(u"ALPHA"), 0);
    EXPECT_EQ(levels.Item(u"zeta"), 2);
    EXPECT_EQ(levels.Item(1), 2);
    EXPECT_THROW(levels.Add(u"ZETA", 3), ArgumentException);
    EXPECT_THROW(levels.Add(u"beta", 10), ArgumentOutOfRangeException);
    EXPECT_THROW(levels.SetItem(0, -1), ArgumentOutOfRangeException);
    EXPECT_THROW((void)levels.Item(u"missing"), KeyNotFoundException);
    EXPECT_THROW(levels.RemoveAt(2), ArgumentOutOfRangeException);
    EXPECT_EQ(levels.Count(), 2);
    levels.SetItem(u"Alpha", 9);
    levels.SetItem(1, 4);
    EXPECT_EQ(levels.Item(0), 9);
    EXPECT_EQ(levels.Item(u"Zeta"), 4);
    levels.RemoveAt(0);
    levels.Remove(u"absent");
    EXPECT_FALSE(levels.Contains(u"alpha"));
    EXPECT_EQ(levels.IndexOfKey(u"alpha"), -1);
    levels.Clear();
    EXPECT_EQ(levels.Count(), 0);
}

}  // namespace
}  // namespace Quiren::Tarnel::Saving
