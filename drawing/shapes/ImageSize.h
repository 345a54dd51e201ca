// The pixel size and resolution of a shape's picture; immutable.
#pragma once

#include <cstdint>

#include "base/core/Object.h"
#include "base/util/ConvertUtilCore.h"
#include "render/images/ImageSizeCore.h"

namespace Quiren::Tarnel::Drawing {

class ImageSize final : public Object {
public:
    // At 96 dpi.
    ImageSize(int32_t widthPixels, int32_t heightPixels) noexcept
        : ImageSize(widthPixels, heightPixels, 96, 96) {}
    ImageSize(int32_t widthPixels, int32_t heightPixels, double horizontalResolution,
              double verticalResolution) noexcept
        : widthPixels_(widthPixels),
          heightPixels_(heightPixels),
          horizontalResolution_(horizontalResolution),
          verticalResolution_(verticalResolution) {}
    static Ref<ImageSize> Create(int32_t widthPixels, int32_t heightPixels) {
        return MakeRef<ImageSize>(widthPixels, heightPixels);
    }
    static Ref<ImageSize> Create(const Rendering::ImageSizeCore& size) {
        return MakeRef<ImageSize>(size.WidthPixels, size.HeightPixels, size.HorizontalResolution,
                                  size.VerticalResolution);
    }

    [[nodiscard]] int32_t WidthPixels() const noexcept { return widthPixels_; }
    [[nodiscard]] int32_t HeightPixels() const noexcept { return heightPixels_; }
    [[nodiscard]] double HorizontalResolution() const noexcept { return horizontalResolution_; }
    [[nodiscard]] double VerticalResolution() const noexcept { return verticalResolution_; }
    [[nodiscard]] double WidthPoints() const {
        return ConvertUtilCore::PixelToPoint(widthPixels_, horizontalResolution_);
    }
    [[nodiscard]] double HeightPoints() const {
        return ConvertUtilCore::PixelToPoint(heightPixels_, verticalResolution_);
    }
    [[nodiscard]] int32_t WidthTwips() const {
        return ConvertUtilCore::PixelToTwip(widthPixels_, horizontalResolution_);
    }
    [[nodiscard]] int32_t HeightTwips() const {
        return ConvertUtilCore::PixelToTwip(heightPixels_, verticalResolution_);
    }
    [[nodiscard]] bool IsValid() const noexcept { return widthPixels_ > 0 && heightPixels_ > 0; }

private:
    int32_t widthPixels_ = 0;
    int32_t heightPixels_ = 0;
    double horizontalResolution_ = 96;
    double verticalResolution_ = 96;
};

}  // namespace Quiren::Tarnel::Drawing
