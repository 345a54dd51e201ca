#include "model/saving/ImageSaveOptions.h"

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel::Saving {

namespace {
// NaN is refused with the values out of range.
void CheckPositive(float value) {
    if (!(value > 0))
        throw ArgumentOutOfRangeException(u"value");
}
void CheckUnit(float value) {
    if (!(value >= 0 && value <= 1))
        throw ArgumentOutOfRangeException(u"value");
}
}  // namespace

ImageSaveOptions::ImageSaveOptions(Tarnel::SaveFormat saveFormat)
    : FixedPageSaveOptions(saveFormat), pageLayout_(MultiPageLayout::SinglePage()) {
    MetafileRenderingOptions()->SetRenderingMode(MetafileRenderingMode::Bitmap);
    SetSaveFormat(saveFormat);
}

void ImageSaveOptions::OnSaveFormatChanged() {
    if (SaveFormat() == Tarnel::SaveFormat::Tiff)
        pageLayout_ = MultiPageLayout::TiffFrames();
}

void ImageSaveOptions::SetHorizontalResolution(float value) {
    CheckPositive(value);
    horizontalResolution_ = value;
}

void ImageSaveOptions::SetVerticalResolution(float value) {
    CheckPositive(value);
    verticalResolution_ = value;
}

void ImageSaveOptions::SetResolution(float value) {
    CheckPositive(value);
    horizontalResolution_ = verticalResolution_ = value;
}

void ImageSaveOptions::SetPageLayout(Ref<MultiPageLayout> value) {
    if (!value)
        throw ArgumentNullException(u"value");
    pageLayout_ = std::move(value);
}

void ImageSaveOptions::SetImageBrightness(float value) {
    CheckUnit(value);
    imageBrightness_ = value;
}

void ImageSaveOptions::SetImageContrast(float value) {
    CheckUnit(value);
    imageContrast_ = value;
}

void ImageSaveOptions::SetScale(float value) {
    CheckPositive(value);
    scale_ = value;
}

void ImageSaveOptions::SetImageSize(Quiren::Drawing::Size value) {
    if (!value.IsEmpty() && (value.Width <= 0 || value.Height <= 0))
        throw ArgumentOutOfRangeException(u"value");
    imageSize_ = value;
}

int32_t ImageSaveOptions::GetPixelFormatCore() const {
    static constexpr int32_t kCodes[] = {0x21005, 0x21006,  0x61007,  0x21808,  0x22009, 0x26200A,
                                         0xE200B, 0x10300C, 0x34400D, 0x1C400E, 0x30101};
    auto index = static_cast<int32_t>(pixelFormat_);
    if (index < 0 || index >= static_cast<int32_t>(std::size(kCodes)))
        throw ArgumentOutOfRangeException(u"value");
    return kCodes[index];
}

int32_t ImageSaveOptions::GetTiffCompressionCore() const {
    // The TIFF compression tag values.
    switch (tiffCompression_) {
        case Saving::TiffCompression::None:
            return 1;
        case Saving::TiffCompression::Rle:
            return 2;
        case Saving::TiffCompression::Lzw:
            return 5;
        case Saving::TiffCompression::Ccitt3:
            return 3;
        case Saving::TiffCompression::Ccitt4:
            return 4;
    }
    throw ArgumentOutOfRangeException(u"value");
}

int32_t ImageSaveOptions::GetTiffBinarizationMethodCore() const {
    auto value = static_cast<int32_t>(binarization_);
    if (value < 0 || value > 1)
        throw ArgumentOutOfRangeException(u"value");
    return value;
}

int32_t ImageSaveOptions::GetImageColorModeCore() const {
    auto value = static_cast<int32_t>(imageColorMode_);
    if (value < 0 || value > 2)
        throw ArgumentOutOfRangeException(u"value");
    return value;
}

}  // namespace Quiren::Tarnel::Saving
