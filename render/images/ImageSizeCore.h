// The size of an image in pixels with its resolution in dots per inch.
#pragma once

#include <cstdint>

#include "base/util/MathUtil.h"

namespace Quiren::Rendering {

struct ImageSizeCore {
    int32_t WidthPixels = 0;
    int32_t HeightPixels = 0;
    double HorizontalResolution = 96;
    double VerticalResolution = 96;
    // The picture stored no usable resolution and 96 dpi was assumed.
    bool IsOriginalResolutionZero = false;

    // A resolution of exactly 0 on either axis gives 96 on both, flagged as assumed.
    [[nodiscard]] static ImageSizeCore CreateWithResolution(int32_t widthPixels, int32_t heightPixels,
                                                            double horizontalResolution,
                                                            double verticalResolution) noexcept {
        if (horizontalResolution == 0 || verticalResolution == 0)
            return {widthPixels, heightPixels, 96, 96, true};
        return {widthPixels, heightPixels, horizontalResolution, verticalResolution, false};
    }
    [[nodiscard]] static ImageSizeCore CreateWithResolution(int32_t widthPixels, int32_t heightPixels,
                                                            double resolution) noexcept {
        return CreateWithResolution(widthPixels, heightPixels, resolution, resolution);
    }

    [[nodiscard]] double WidthPoints() const noexcept { return WidthPixels / HorizontalResolution * 72; }
    [[nodiscard]] double HeightPoints() const noexcept { return HeightPixels / VerticalResolution * 72; }
    [[nodiscard]] int32_t WidthTwips() const noexcept {
        return MathUtil::DoubleToInt(WidthPixels / HorizontalResolution * 1440);
    }
    [[nodiscard]] int32_t HeightTwips() const noexcept {
        return MathUtil::DoubleToInt(HeightPixels / VerticalResolution * 1440);
    }
};

}  // namespace Quiren::Rendering
