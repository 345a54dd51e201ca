// Save options of page images: SVG and the raster formats (TIFF, PNG, BMP, EMF, JPEG, GIF, EPS,
// WebP): paper colour, pixel format, resolution, scale, size, TIFF compression, tone and the
// layout of several pages in one image.
//
// `UseGdiEmfRenderer` is stored (default true) but there is no system metafile renderer here: the
// page-image writer draws metafiles itself whatever its value.
#pragma once

#include <cstdint>

#include "base/drawing/Color.h"
#include "base/drawing/Size.h"
#include "model/saving/FixedPageSaveOptions.h"
#include "model/saving/ImagePixelFormat.h"
#include "model/saving/MultiPageLayout.h"
#include "model/saving/TiffCompression.h"

namespace Quiren::Rendering::Ps {
class PsOptionsCore;
}
namespace Quiren::Rendering::Svg {
class SvgOptionsCore;
}
namespace Quiren::Tarnel {
class Document;
class IDocumentRenderingContext;
}  // namespace Quiren::Tarnel
namespace Quiren::Tarnel::Saving {

#define QUIREN_IMAGE_BINARIZATION_METHOD(X) X(Threshold, 0) X(FloydSteinbergDithering, 1)
QUIREN_ENUM(ImageBinarizationMethod, QUIREN_IMAGE_BINARIZATION_METHOD)
#define QUIREN_IMAGE_COLOR_MODE(X) X(None, 0) X(Grayscale, 1) X(BlackAndWhite, 2)
QUIREN_ENUM(ImageColorMode, QUIREN_IMAGE_COLOR_MODE)

class ImageSaveOptions : public FixedPageSaveOptions {
public:
    // A format outside the family raises the family error.
    explicit ImageSaveOptions(Tarnel::SaveFormat saveFormat);

    [[nodiscard]] Quiren::Drawing::Color PaperColor() const noexcept { return paperColor_; }
    void SetPaperColor(Quiren::Drawing::Color value) noexcept { paperColor_ = value; }
    [[nodiscard]] ImagePixelFormat PixelFormat() const noexcept { return pixelFormat_; }
    void SetPixelFormat(ImagePixelFormat value) noexcept { pixelFormat_ = value; }
    // Dots per inch. Not above zero raises ArgumentOutOfRangeException naming "value".
    [[nodiscard]] float HorizontalResolution() const noexcept { return horizontalResolution_; }
    void SetHorizontalResolution(float value);
    [[nodiscard]] float VerticalResolution() const noexcept { return verticalResolution_; }
    void SetVerticalResolution(float value);
    // Sets both.
    void SetResolution(float value);
    [[nodiscard]] Saving::TiffCompression TiffCompression() const noexcept { return tiffCompression_; }
    void SetTiffCompression(Saving::TiffCompression value) noexcept { tiffCompression_ = value; }
    // Never null; null raises ArgumentNullException naming "value".
    [[nodiscard]] MultiPageLayout* PageLayout() const noexcept { return pageLayout_.Get(); }
    void SetPageLayout(Ref<MultiPageLayout> value);
    // 0 to 1, else ArgumentOutOfRangeException naming "value".
    [[nodiscard]] float ImageBrightness() const noexcept { return imageBrightness_; }
    void SetImageBrightness(float value);
    [[nodiscard]] float ImageContrast() const noexcept { return imageContrast_; }
    void SetImageContrast(float value);
    // Above zero, else ArgumentOutOfRangeException naming "value".
    [[nodiscard]] float Scale() const noexcept { return scale_; }
    void SetScale(float value);
    // Pixels; empty means "from the page size". A side not above zero raises
    // ArgumentOutOfRangeException naming "value".
    [[nodiscard]] Quiren::Drawing::Size ImageSize() const noexcept { return imageSize_; }
    void SetImageSize(Quiren::Drawing::Size value);
    [[nodiscard]] bool FillImage() const noexcept { return fillImage_; }
    void SetFillImage(bool value) noexcept { fillImage_ = value; }
    [[nodiscard]] uint8_t ThresholdForFloydSteinbergDithering() const noexcept { return threshold_; }
    void SetThresholdForFloydSteinbergDithering(uint8_t value) noexcept { threshold_ = value; }
    [[nodiscard]] ImageBinarizationMethod TiffBinarizationMethod() const noexcept { return binarization_; }
    void SetTiffBinarizationMethod(ImageBinarizationMethod value) noexcept { binarization_ = value; }
    [[nodiscard]] Saving::ImageColorMode ImageColorMode() const noexcept { return imageColorMode_; }
    void SetImageColorMode(Saving::ImageColorMode value) noexcept { imageColorMode_ = value; }
    [[nodiscard]] bool UseGdiEmfRenderer() const noexcept { return useGdiEmfRenderer_; }
    void SetUseGdiEmfRenderer(bool value) noexcept { useGdiEmfRenderer_ = value; }

    // ---- the page-image writer's codes; a value outside the named set raises
    // ArgumentOutOfRangeException ----
    // The PostScript and SVG writers' options for EPS and SVG pages of this save over `context`
    // (not null): its warning callback, the JPEG quality, the metafile options converted, and the
    // producer text as generator name when `ExportGeneratorName`; SVG pages also get placed
    // glyphs, embedded pictures, no page border and no fitting. Defined with those writers.
    [[nodiscard]] Ref<::Quiren::Rendering::Ps::PsOptionsCore> ToPsSaveOptionsCore(
        Ref<IDocumentRenderingContext> context) const;
    [[nodiscard]] Ref<::Quiren::Rendering::Svg::SvgOptionsCore> ToSvgSaveOptionsCore(
        Ref<IDocumentRenderingContext> context) const;
    [[nodiscard]] int32_t GetPixelFormatCore() const;
    [[nodiscard]] int32_t GetTiffCompressionCore() const;
    // Threshold 0, FloydSteinbergDithering 1.
    [[nodiscard]] int32_t GetTiffBinarizationMethodCore() const;
    // None 0, Grayscale 1, BlackAndWhite 2.
    [[nodiscard]] int32_t GetImageColorModeCore() const;

protected:
    // Tiff selects `MultiPageLayout::TiffFrames()`.
    void OnSaveFormatChanged() override;
    [[nodiscard]] bool IsSaveFormatAllowed(Tarnel::SaveFormat saveFormat) const noexcept override {
        return saveFormat == Tarnel::SaveFormat::Svg ||
               (saveFormat >= Tarnel::SaveFormat::Tiff && saveFormat <= Tarnel::SaveFormat::WebP);
    }

private:
    Quiren::Drawing::Color paperColor_ = Quiren::Drawing::Color::FromArgb(0xFFFFFFFFu);
    ImagePixelFormat pixelFormat_ = ImagePixelFormat::Format32BppArgb;
    float horizontalResolution_ = 96;
    float verticalResolution_ = 96;
    Saving::TiffCompression tiffCompression_ = Saving::TiffCompression::Lzw;
    Ref<MultiPageLayout> pageLayout_;
    float imageBrightness_ = 0.5f;
    float imageContrast_ = 0.5f;
    float scale_ = 1;
    Quiren::Drawing::Size imageSize_{};
    bool fillImage_ = true;
    uint8_t threshold_ = 128;
    ImageBinarizationMethod binarization_ = ImageBinarizationMethod::Threshold;
    Saving::ImageColorMode imageColorMode_ = Saving::ImageColorMode::None;
    bool useGdiEmfRenderer_ = true;
};

}  // namespace Quiren::Tarnel::Saving
