// The size of an image in pixels with its resolution in dots per inch.
#pragma once

#include <cstdint>

namespace Quiren::Rendering {

struct ImageSizeCore {
    int32_t WidthPixels = 0;
    int32_t HeightPixels = 0;
    double HorizontalResolution = 96;
    double VerticalResolution = 96;

    // FIXME: the full image size record (points, twips, EMUs) comes with the image layer.
    [[nodiscard]] static ImageSizeCore CreateWithResolution(int32_t widthPixels, int32_t heightPixels,
                                                            double resolution) noexcept {
        return {widthPixels, heightPixels, resolution, resolution};
    }
};

}  // namespace Quiren::Rendering
