// Helpers over encoded image bytes.
//
// FIXME: the rest of the image helpers come with the image layer.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/packaging/FileFormat.h"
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

    // The format named by the bytes' leading signature: Png, Jpeg, Gif, Bmp, Tiff, Emf, Wmf (with
    // or without a placeable header) or WebP; Unknown for anything else, empty input included.
    [[nodiscard]] static FileFormat GetImageType(std::span<const uint8_t> bytes) noexcept;
    // Whether the bytes are a device-independent bitmap without its file header: a core or info
    // header of a known size with one plane and a known bit depth, followed by at least one byte.
    [[nodiscard]] static bool IsDib(std::span<const uint8_t> bytes) noexcept;
    // The bitmap with a BMP file header in front whose pixel offset skips the bitmap's header,
    // colour masks and palette. Bytes that are not a DIB raise the argument error.
    [[nodiscard]] static std::vector<uint8_t> PrependBmpHeader(std::span<const uint8_t> bytes);
    static constexpr size_t kBmpFileHeaderSize = 14;
};

}  // namespace Quiren::Rendering
