// The engine behind a shape's ImageData: where the picture's bytes and link live (the source) and
// the normalisation of the bytes a reader or the caller hands in. The static operations take plain
// bytes, so readers, converters and the fuzz harness can drive them.
//
// Bad input: icon data is hostile; every count, offset and size is checked against the bytes, and
// data that does not hold what it claims raises IndexOutOfRangeException (or the argument error of
// an index outside the icon's images). Nothing is read past the bytes given.
#pragma once

#include <cstdint>

#include "base/core/Array.h"
#include "base/core/Object.h"
#include "base/core/String.h"
#include "base/packaging/FileFormat.h"
#include "drawing/shapes/ImageSize.h"

namespace Quiren::Tarnel::Drawing {

class ShapeBase;

// Where a shape's picture lives.
class IImageDataSource : public Object {
public:
    [[nodiscard]] virtual String SourceFullName() const = 0;
    // Null raises ArgumentNullException "value".
    virtual void SetSourceFullName(const String& value) = 0;
    // Expanded from compressed form; null when there are none.
    [[nodiscard]] virtual ByteArray ImageBytes() const = 0;
    // Null or empty removes the bytes.
    virtual void SetImageBytes(const ByteArray& value) = 0;
    // At least one byte, tested without expanding.
    [[nodiscard]] virtual bool HasImageBytes() const = 0;
};

class ImageDataCore final : public Object {
public:
    // The source for the shape's markup. FIXME: a DrawingML shape keeps its picture in its store
    // like a VML one until the DrawingML tree holds blips.
    static Ref<ImageDataCore> Create(ShapeBase* shape);

    [[nodiscard]] IImageDataSource& Source() const noexcept { return *source_; }
    // Normalises the bytes (see GetImageBytes; an icon gives its first image) and clears the
    // cached size.
    void SetImageBytes(const ByteArray& bytes);
    // Measured once from the bytes; 0 by 0 at 96 dpi without bytes.
    [[nodiscard]] Ref<Drawing::ImageSize> ImageSize();
    // The type sniffed from the bytes; for a link only, the type its extension names; else Unknown.
    [[nodiscard]] FileFormat GetFileFormat() const;

    // The bytes as stored: expanded from compressed form, a type that pictures do not keep
    // converted, a Windows metafile without its placeable header given one. Null gives null.
    // FIXME: BMP, GIF, TIFF, WebP and unknown data stay as they are until the bitmap layer
    // converts them to PNG.
    [[nodiscard]] static ByteArray GetImageBytes(const ByteArray& bytes);
    // One image of an icon file: PNG data as it is, else the bitmap as a BMP file whose size is
    // the directory entry's (a stored 0 means 256). An index outside the images raises
    // ArgumentException "Couldn't extract image with index {i} from .ico file, because it
    // contains only {n} image(s)."; data shorter than it claims raises IndexOutOfRangeException.
    [[nodiscard]] static ByteArray GetIcoImageBytes(const ByteArray& bytes, int32_t index);
    // Bytes 4 and 5 of the header; shorter data raises IndexOutOfRangeException.
    [[nodiscard]] static int32_t GetIcoImagesCount(const ByteArray& bytes);
    // EMF, WMF, PICT, JPEG, PNG and ICO.
    [[nodiscard]] static bool IsFormatSupported(FileFormat format) noexcept;

private:
    explicit ImageDataCore(Ref<IImageDataSource> source) noexcept : source_(std::move(source)) {}

    Ref<IImageDataSource> source_;
    Ref<Drawing::ImageSize> imageSize_;
};

}  // namespace Quiren::Tarnel::Drawing
