#include "drawing/shapes/ImageDataCore.h"

#include <vector>

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "base/io/LittleEndian.h"
#include "base/packaging/CompressedData.h"
#include "base/packaging/FileFormatCore.h"
#include "base/util/UriUtil.h"
#include "drawing/shapes/ImageSize.h"
#include "drawing/shapes/ShapeBase.h"
#include "drawing/shapes/ShapeBytes.h"
#include "render/images/ImageUtil.h"

namespace Quiren::Tarnel::Drawing {

namespace {

using Rendering::ImageUtil;

// The picture kept in the shape's store: the link under 4104, the bytes under 4102.
class StoreImageDataSource final : public IImageDataSource {
public:
    explicit StoreImageDataSource(ShapeBase* shape) noexcept : shape_(shape) {}

    String SourceFullName() const override {
        return shape_->FetchShapeAttr(ShapePr::kImageSourceFullName).AsString();
    }
    void SetSourceFullName(const String& value) override {
        if (value.IsNull())
            throw ArgumentNullException(u"value");
        shape_->SetShapeAttrInternal(ShapePr::kImageSourceFullName, AttrValue::FromString(value));
    }
    ByteArray ImageBytes() const override {
        const ShapeBytes* stored = shape_->GetDirectShapeAttr(ShapePr::kImageBytes).As<ShapeBytes>();
        return stored ? Common::CompressedData::GetData(stored->Bytes()) : ByteArray();
    }
    void SetImageBytes(const ByteArray& value) override {
        if (value.Length() == 0)
            shape_->RemoveShapeAttrInternal(ShapePr::kImageBytes);
        else
            shape_->SetShapeAttrInternal(ShapePr::kImageBytes,
                                         AttrValue::FromObject(ShapeBytes::Create(value)));
    }
    bool HasImageBytes() const override {
        const ShapeBytes* stored = shape_->GetDirectShapeAttr(ShapePr::kImageBytes).As<ShapeBytes>();
        return stored && stored->Bytes().Length() > 0;
    }

private:
    ShapeBase* shape_;  // not owned: the shape owns its image data
};

// Bounds-checked little-endian reads of icon data; a read past the end raises the index error.
class IcoReader {
public:
    explicit IcoReader(std::span<const uint8_t> bytes) noexcept : bytes_(bytes) {}
    uint8_t Byte(size_t offset) const { return bytes_[Check(offset, 1)]; }
    uint16_t UInt16(size_t offset) const { return IO::LittleEndian::Get16(bytes_.data() + Check(offset, 2)); }
    uint32_t UInt32(size_t offset) const { return IO::LittleEndian::Get32(bytes_.data() + Check(offset, 4)); }
    std::span<const uint8_t> Slice(uint64_t offset, uint64_t size) const {
        if (offset > bytes_.size() || size > bytes_.size() - offset)
            throw IndexOutOfRangeException();
        return bytes_.subspan(static_cast<size_t>(offset), static_cast<size_t>(size));
    }

private:
    size_t Check(size_t offset, size_t size) const {
        if (offset > bytes_.size() || size > bytes_.size() - offset)
            throw IndexOutOfRangeException();
        return offset;
    }
    std::span<const uint8_t> bytes_;
};

constexpr size_t kIcoHeaderSize = 6;
constexpr size_t kIcoEntrySize = 16;
// The header sizes of a bitmap: the core header keeps 16-bit dimensions, the others 32-bit ones.
constexpr uint32_t kCoreHeaderSize = 12;

void Store16(uint8_t* p, uint16_t value) noexcept {
    p[0] = static_cast<uint8_t>(value);
    p[1] = static_cast<uint8_t>(value >> 8);
}

void Store32(uint8_t* p, uint32_t value) noexcept {
    Store16(p, static_cast<uint16_t>(value));
    Store16(p + 2, static_cast<uint16_t>(value >> 16));
}

// The bitmap with the entry's size in its header (an icon's header counts the mask rows too).
std::vector<uint8_t> WithEntrySize(std::span<const uint8_t> dib, int32_t width, int32_t height) {
    std::vector<uint8_t> copy(dib.begin(), dib.end());
    if (copy.size() >= 8 && IO::LittleEndian::Get32(copy.data()) == kCoreHeaderSize) {
        Store16(copy.data() + 4, static_cast<uint16_t>(width));
        Store16(copy.data() + 6, static_cast<uint16_t>(height));
    } else if (copy.size() >= 12) {
        Store32(copy.data() + 4, static_cast<uint32_t>(width));
        Store32(copy.data() + 8, static_cast<uint32_t>(height));
    }
    return copy;
}

}  // namespace

Ref<ImageDataCore> ImageDataCore::Create(ShapeBase* shape) {
    return Ref<ImageDataCore>(new ImageDataCore(MakeRef<StoreImageDataSource>(shape)));
}

void ImageDataCore::SetImageBytes(const ByteArray& bytes) {
    imageSize_ = nullptr;
    if (bytes.Length() == 0) {
        source_->SetImageBytes(ByteArray());
        return;
    }
    // FIXME: SVG and PICT pictures become EMF with the SVG reader and the page rendering.
    if (ImageUtil::IsIco(bytes.Span())) {
        source_->SetImageBytes(GetIcoImageBytes(bytes, 0));
        return;
    }
    source_->SetImageBytes(GetImageBytes(bytes));
}

Ref<ImageSize> ImageDataCore::ImageSize() {
    if (!imageSize_) {
        imageSize_ = source_->HasImageBytes()
                         ? Drawing::ImageSize::Create(ImageUtil::GetImageSize(source_->ImageBytes().Span()))
                         : Drawing::ImageSize::Create(0, 0);
    }
    return imageSize_;
}

FileFormat ImageDataCore::GetFileFormat() const {
    if (source_->HasImageBytes())
        return ImageUtil::GetImageType(source_->ImageBytes().Span());
    const String link = source_->SourceFullName();
    if (!String::IsNullOrEmpty(link))
        return Common::FileFormatCore::FromExt(UriUtil::GetExtension(String(u""), link));
    return FileFormat::Unknown;
}

ByteArray ImageDataCore::GetImageBytes(const ByteArray& bytes) {
    if (bytes.IsNull())
        return ByteArray();
    ByteArray data = Common::CompressedData::GetData(bytes);
    if (ImageUtil::IsStandardMetafile(data.Span())) {
        std::vector<uint8_t> placeable =
            ImageUtil::PrependWmfPlaceableHeader(data.Span(), ImageUtil::GetMetafileSize(data.Span()));
        return ByteArray(std::span<const uint8_t>(placeable));
    }
    return data;
}

ByteArray ImageDataCore::GetIcoImageBytes(const ByteArray& bytes, int32_t index) {
    const IcoReader reader(bytes.Span());
    const int32_t count = reader.UInt16(4);
    if (index < 0 || index >= count)
        throw ArgumentException(
            Format(u"Couldn't extract image with index {0} from .ico file, because it contains "
                   u"only {1} image(s).",
                   index, count));
    const size_t entry = kIcoHeaderSize + static_cast<size_t>(index) * kIcoEntrySize;
    const int32_t width = reader.Byte(entry) == 0 ? 256 : reader.Byte(entry);
    const int32_t height = reader.Byte(entry + 1) == 0 ? 256 : reader.Byte(entry + 1);
    const std::span<const uint8_t> data = reader.Slice(reader.UInt32(entry + 12), reader.UInt32(entry + 8));
    if (ImageUtil::IsPng(data))
        return ByteArray(data);
    if (!ImageUtil::IsDib(data))
        throw IndexOutOfRangeException();
    std::vector<uint8_t> bmp = ImageUtil::PrependBmpHeader(WithEntrySize(data, width, height));
    return ByteArray(std::span<const uint8_t>(bmp));
}

int32_t ImageDataCore::GetIcoImagesCount(const ByteArray& bytes) {
    return IcoReader(bytes.Span()).UInt16(4);
}

bool ImageDataCore::IsFormatSupported(FileFormat format) noexcept {
    switch (format) {
        case FileFormat::Emf:
        case FileFormat::Wmf:
        case FileFormat::Pict:
        case FileFormat::Jpeg:
        case FileFormat::Png:
        case FileFormat::Ico:
            return true;
        default:
            return false;
    }
}

}  // namespace Quiren::Tarnel::Drawing
