// Helpers over encoded image bytes.
//
// FIXME: the rest of the image helpers come with the image layer.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/core/Array.h"
#include "base/core/MemoryStream.h"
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

    // Single signature tests; short or malformed data answers false.
    [[nodiscard]] static bool IsPng(std::span<const uint8_t> bytes) noexcept;
    [[nodiscard]] static bool IsJpeg(std::span<const uint8_t> bytes) noexcept;
    [[nodiscard]] static bool IsGif(std::span<const uint8_t> bytes) noexcept;
    // A version 2 (or version 1) PICT picture without its 512-byte file header.
    [[nodiscard]] static bool IsPict(std::span<const uint8_t> bytes) noexcept;
    // A PICT picture behind its 512-byte file header (longer than 524 bytes).
    [[nodiscard]] static bool IsPictFile(std::span<const uint8_t> bytes) noexcept;
    // Reserved 0, type 1, at least one image, and every directory entry inside the bytes with a
    // reserved byte of 0 and 0 or 1 planes.
    [[nodiscard]] static bool IsIco(std::span<const uint8_t> bytes) noexcept;
    // Text that, after byte-order marks and white space, starts with markup whose first element
    // (past the declaration, comments, processing instructions and the document type) is named
    // "svg" with any prefix. Only the first 64 KiB are looked at.
    [[nodiscard]] static bool IsSvg(std::span<const uint8_t> bytes) noexcept;
    // A Windows metafile without the placeable header.
    [[nodiscard]] static bool IsStandardMetafile(std::span<const uint8_t> bytes) noexcept;
    // The window extent of a standard metafile (its last SetWindowExt record before the end), at
    // 1440 units per inch; 100 by 100 at 96 dpi when it has none.
    [[nodiscard]] static ImageSizeCore GetMetafileSize(std::span<const uint8_t> bytes) noexcept;

    // The pixel size and resolution read from the header of a PNG (pHYs in metres), JPEG (JFIF
    // density), GIF or BMP; 100 by 100 at 96 dpi for every other type. A missing or zero resolution
    // gives 96 dpi with `IsOriginalResolutionZero`; a header cut short gives 0 by 0 at 96 dpi.
    // FIXME: EMF, WMF, PICT, TIFF, WebP and ICO sizes and the Exif resolution of a JPEG come with
    // the image layer.
    [[nodiscard]] static ImageSizeCore GetImageSize(std::span<const uint8_t> bytes) noexcept;

    // The built-in placeholder picture (resource "Quiren.Resources.NoImage.png"): read once under a
    // lock, then the same (immortal) array on every call; callers never modify it.
    [[nodiscard]] static ByteArray GetNoImageBytes();
    // A new read-only stream over those bytes.
    [[nodiscard]] static Ref<MemoryStream> GetNoImageStream();
};

}  // namespace Quiren::Rendering
