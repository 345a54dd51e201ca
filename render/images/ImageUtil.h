// Helpers over encoded image bytes.
//
// FIXME: the rest of the image helpers come with the image layer.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "render/images/ImageSizeCore.h"

namespace Quiren::Rendering {

class ImageUtil {
public:
    ImageUtil() = delete;

    // The metafile bytes with a placeable header in front that gives the picture the size (its
    // bounding box in pixels at the horizontal resolution, clamped to the header's 16-bit fields).
    [[nodiscard]] static std::vector<uint8_t> PrependWmfPlaceableHeader(std::span<const uint8_t> bytes,
                                                                        const ImageSizeCore& imageSize);
    // The placeable header's size and its leading key.
    static constexpr size_t kWmfPlaceableHeaderSize = 22;
    static constexpr uint32_t kWmfPlaceableKey = 0x9AC6CDD7u;
};

}  // namespace Quiren::Rendering
