#include "model/saving/FixedPageSaveOptions.h"

#include <gtest/gtest.h>

#include <limits>

#include "base/core/Array.h"
#include "base/core/Exceptions.h"
#include "base/core/MemoryStream.h"
#include "model/saving/PageRange.h"
#include "model/saving/PdfSaveOptions.h"
#include "model/saving/SvgSaveOptions.h"
#include "model/saving/XpsSaveOptions.h"

namespace Quiren::Tarnel::Saving {
namespace {

TEST(FixedPageSaveOptionsTest, EqualsOnlyCompares) {
    auto options = MakeRef<PdfSaveOptions>();
    auto other = MakeRef<PdfSaveOptions>();
    auto stream = MemoryStream::Create();
    // Whatever it is handed, comparing leaves the layout export stream alone.
    EXPECT_FALSE(options->Equals(stream.Get()));
    EXPECT_FALSE(options->Equals(other.Get()));
    EXPECT_TRUE(options->Equals(options.Get()));
    EXPECT_EQ(options->LayoutExportStream(), nullptr);
    options->SetLayoutExportStreamInternal(stream);
    EXPECT_FALSE(options->Equals(nullptr));
    EXPECT_EQ(options->LayoutExportStream(), stream.Get());
}

TEST(FixedPageSaveOptionsTest, DefaultsAndChecks) {
    auto options = MakeRef<XpsSaveOptions>();
    EXPECT_TRUE(options->PageSet()->IsAll());
    EXPECT_EQ(options->JpegQuality(), 95);
    EXPECT_EQ(options->ColorMode(), ColorMode::Normal);
    EXPECT_TRUE(options->IsShapingSupported());
    EXPECT_FALSE(options->UseBookFoldPrintingSettings());
    EXPECT_THROW(options->SetJpegQuality(101), ArgumentOutOfRangeException);
    EXPECT_THROW(options->SetPageSet(nullptr), ArgumentNullException);
    EXPECT_EQ(options->JpegQuality(), 95);
}

TEST(FixedPageSaveOptionsTest, PageSetKeepsItsOrderAndDropsMissingPages) {
    EXPECT_EQ(PageSet::All()->GetPageIndices(3), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(PageSet(std::vector<int32_t>{2, 0, 7, 2}).GetPageIndices(3), (std::vector<int32_t>{2, 0, 2}));
    EXPECT_THROW(PageSet(std::vector<int32_t>{-1}), ArgumentOutOfRangeException);
    EXPECT_EQ(PageSet(Array<int32_t>{1, 0}).GetPageIndices(2), (std::vector<int32_t>{1, 0}));
    EXPECT_THROW(PageSet(Array<int32_t>()), ArgumentNullException);
}

TEST(FixedPageSaveOptionsTest, PageRangesStopAtTheLastPage) {
    using Pages = std::vector<int32_t>;
    Array<Ref<PageRange>> ranges{MakeRef<PageRange>(3, 4), MakeRef<PageRange>(0, 0),
                                 MakeRef<PageRange>(4, std::numeric_limits<int32_t>::max())};
    PageSet set(ranges);
    EXPECT_FALSE(set.IsAll());
    EXPECT_EQ(set.GetPageIndices(6), (Pages{3, 4, 0, 4, 5}));
    EXPECT_EQ(set.GetPageIndices(1), (Pages{0}));
    EXPECT_EQ(set.GetPageIndices(0), (Pages{}));

    struct Bad {
        int32_t from, to;
        const char16_t* param;
    };
    for (const Bad& bad : {Bad{-1, 2, u"from"}, Bad{3, 2, u"to"}}) {
        try {
            (void)MakeRef<PageRange>(bad.from, bad.to);
            ADD_FAILURE() << bad.from << ".." << bad.to << " accepted";
        } catch (const ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.ParamName(), bad.param);
        }
    }
    EXPECT_THROW(PageSet(Array<Ref<PageRange>>()), ArgumentNullException);
    EXPECT_THROW(PageSet(Array<Ref<PageRange>>{Ref<PageRange>()}), ArgumentNullException);
}

TEST(FixedPageSaveOptionsTest, NumeralFormatAndMetafileOptions) {
    auto options = MakeRef<PdfSaveOptions>();
    EXPECT_EQ(options->NumeralFormat(), NumeralFormat::European);
    options->SetNumeralFormat(NumeralFormat::EasternArabicIndic);
    EXPECT_EQ(options->GetNumeralFormatInternal(), 2);

    MetafileRenderingOptions& metafile = *options->MetafileRenderingOptions();
    EXPECT_EQ(metafile.EmfPlusDualRenderingMode(), EmfPlusDualRenderingMode::EmfPlusWithFallback);
    EXPECT_TRUE(metafile.EmulateRenderingToSizeOnPage());
    EXPECT_EQ(metafile.EmulateRenderingToSizeOnPageResolution(), 96);
    EXPECT_FALSE(metafile.UseGdiRasterOperationsEmulation());
    metafile.SetEmfPlusDualRenderingMode(EmfPlusDualRenderingMode::Emf);
    metafile.SetEmulateRenderingToSizeOnPageResolution(300);
    metafile.SetUseGdiRasterOperationsEmulation(true);
    metafile.SetEmulateRenderingToSizeOnPage(false);
    Ref<MetafileRenderingOptions> clone = metafile.Clone();
    EXPECT_EQ(clone->EmfPlusDualRenderingMode(), EmfPlusDualRenderingMode::Emf);
    EXPECT_EQ(clone->EmulateRenderingToSizeOnPageResolution(), 300);
    EXPECT_TRUE(clone->UseGdiRasterOperationsEmulation());
    EXPECT_FALSE(clone->EmulateRenderingToSizeOnPage());
}

TEST(FixedPageSaveOptionsTest, SvgAndXpsOptions) {
    auto svg = MakeRef<SvgSaveOptions>();
    EXPECT_EQ(svg->TextOutputMode(), SvgTextOutputMode::UseTargetMachineFonts);
    EXPECT_TRUE(svg->ShowPageBorder());
    EXPECT_FALSE(svg->ExportEmbeddedImages());
    EXPECT_FALSE(svg->FitToViewPort());
    EXPECT_EQ(svg->MaxImageResolution(), 0);
    EXPECT_TRUE(svg->ResourcesFolder().IsNull());
    EXPECT_EQ(svg->ResourceSavingCallback(), nullptr);
    EXPECT_THROW(svg->SetMaxImageResolution(-1), ArgumentOutOfRangeException);
    EXPECT_EQ(svg->MaxImageResolution(), 0);

    auto xps = MakeRef<XpsSaveOptions>(SaveFormat::OpenXps);
    EXPECT_EQ(xps->DigitalSignatureDetails(), nullptr);
    auto details = MakeRef<DigitalSignatures::DigitalSignatureDetails>();
    xps->SetDigitalSignatureDetails(details);
    EXPECT_EQ(xps->DigitalSignatureDetails(), details.Get());
}

}  // namespace
}  // namespace Quiren::Tarnel::Saving
