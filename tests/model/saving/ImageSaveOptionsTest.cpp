#include "model/saving/ImageSaveOptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel::Saving {
namespace {

using Tarnel::SaveFormat;

TEST(ImageSaveOptionsTest, Defaults) {
    auto options = MakeRef<ImageSaveOptions>(SaveFormat::Png);
    EXPECT_EQ(options->PixelFormat(), ImagePixelFormat::Format32BppArgb);
    EXPECT_EQ(static_cast<int>(options->PixelFormat()), 5);
    EXPECT_EQ(options->HorizontalResolution(), 96);
    EXPECT_EQ(options->VerticalResolution(), 96);
    EXPECT_EQ(static_cast<int>(options->TiffCompression()), 2);
    EXPECT_EQ(options->GetTiffCompressionCore(), 5);
    EXPECT_EQ(options->GetPixelFormatCore(), 0x26200A);
    options->SetPixelFormat(ImagePixelFormat::Format1bppIndexed);
    EXPECT_EQ(options->GetPixelFormatCore(), 0x30101);
    options->SetPixelFormat(static_cast<ImagePixelFormat>(11));
    EXPECT_THROW((void)options->GetPixelFormatCore(), ArgumentOutOfRangeException);
    options->SetPixelFormat(ImagePixelFormat::Format32BppArgb);
    options->SetTiffCompression(TiffCompression::Rle);
    EXPECT_EQ(options->GetTiffCompressionCore(), 2);
    options->SetTiffCompression(TiffCompression::Lzw);
    EXPECT_EQ(options->GetTiffBinarizationMethodCore(), 0);
    EXPECT_EQ(options->GetImageColorModeCore(), 0);
    EXPECT_FLOAT_EQ(options->ImageBrightness(), 0.5f);
    EXPECT_FLOAT_EQ(options->ImageContrast(), 0.5f);
    EXPECT_EQ(options->Scale(), 1);
    EXPECT_EQ(options->ThresholdForFloydSteinbergDithering(), 128);
    EXPECT_TRUE(options->FillImage());
    EXPECT_TRUE(options->UseGdiEmfRenderer());
    EXPECT_TRUE(options->ImageSize().IsEmpty());
    EXPECT_EQ(options->PaperColor().ToArgb(), 0xFFFFFFFFu);
    EXPECT_EQ(static_cast<int>(options->MetafileRenderingOptions()->RenderingMode()), 2);
    EXPECT_EQ(options->PageLayout()->Mode(), MultiPageLayoutMode::SinglePage);
}

TEST(ImageSaveOptionsTest, TiffSelectsTiffFrames) {
    EXPECT_EQ(MakeRef<ImageSaveOptions>(SaveFormat::Tiff)->PageLayout()->Mode(),
              MultiPageLayoutMode::TiffFrames);
    auto options = MakeRef<ImageSaveOptions>(SaveFormat::Png);
    SaveOptions& base = *options;
    base.SetSaveFormat(SaveFormat::Tiff);
    EXPECT_EQ(options->PageLayout()->Mode(), MultiPageLayoutMode::TiffFrames);
    EXPECT_THROW(base.SetSaveFormat(SaveFormat::Pdf), ArgumentException);
}

TEST(ImageSaveOptionsTest, OutOfRangeValuesNameValueAndChangeNothing) {
    auto options = MakeRef<ImageSaveOptions>(SaveFormat::Jpeg);
    const std::function<void()> bad[] = {
        [&] { options->SetResolution(0); },           [&] { options->SetHorizontalResolution(-1); },
        [&] { options->SetVerticalResolution(NAN); }, [&] { options->SetScale(0); },
        [&] { options->SetImageBrightness(1.5f); },   [&] { options->SetImageContrast(-0.1f); },
        [&] { options->SetImageSize({0, 10}); },
    };
    for (size_t i = 0; i < std::size(bad); ++i) {
        SCOPED_TRACE(i);
        try {
            bad[i]();
            ADD_FAILURE() << "accepted";
        } catch (const ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.ParamName(), u"value");
        }
    }
    EXPECT_EQ(options->HorizontalResolution(), 96);
    EXPECT_FLOAT_EQ(options->ImageBrightness(), 0.5f);
    options->SetResolution(300);
    EXPECT_EQ(options->VerticalResolution(), 300);
}

TEST(ImageSaveOptionsTest, MultiPageLayoutChecksItsArguments) {
    struct Row {
        std::function<void()> make;
        const char16_t* message;
    };
    const Row rows[] = {
        {[] { (void)MultiPageLayout::Grid(0, 1, 1); }, u"Columns must be greater than zero."},
        {[] { (void)MultiPageLayout::Grid(2, -1, 1); }, u"Horizontal gap must be non-negative."},
        {[] { (void)MultiPageLayout::Grid(2, 1, -1); }, u"Vertical gap must be non-negative."},
        {[] { (void)MultiPageLayout::Vertical(-0.5f); }, u"Vertical gap must be non-negative."},
        {[] { (void)MultiPageLayout::Horizontal(NAN); }, u"Horizontal gap must be non-negative."},
        {[] { MultiPageLayout::SinglePage()->SetBorderWidth(-1); }, u"Border width must be non-negative."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::u16string(row.message).size());
        try {
            row.make();
            ADD_FAILURE() << "accepted";
        } catch (const ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.Message(), String(std::u16string_view(row.message)));
        }
    }
    Ref<MultiPageLayout> grid = MultiPageLayout::Grid(3, 2, 4);
    EXPECT_EQ(grid->Mode(), MultiPageLayoutMode::Grid);
    EXPECT_EQ(grid->Columns(), 3);
    EXPECT_EQ(MultiPageLayout::Horizontal(5)->Columns(), INT32_MAX);
    EXPECT_FALSE(grid->HasBorder());
    grid->SetBorderWidth(1);
    grid->SetBorderColor(Quiren::Drawing::Color::FromArgb(0xFF000000u));
    EXPECT_TRUE(grid->HasBorder());
}

}  // namespace
}  // namespace Quiren::Tarnel::Saving
