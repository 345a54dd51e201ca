#include "drawing/shapes/ImageData.h"

#include <limits>

#include "base/core/Exceptions.h"
#include "base/core/FileStream.h"
#include "base/core/MemoryStream.h"
#include "base/io/StreamUtil.h"
#include "drawing/shapes/ShapeBase.h"
#include "model/saving/FileFormatUtil.h"
#include "render/images/ImageUtil.h"

namespace Quiren::Tarnel::Drawing {

namespace {

void CheckFraction(double value) {
    if (!(value >= 0 && value <= 1))
        throw ArgumentOutOfRangeException(u"value");
}

void CheckFileName(const String& fileName) {
    if (String::IsNullOrEmpty(fileName))
        throw ArgumentException(u"The argument cannot be null or empty string.", u"fileName");
}

}  // namespace

ImageData::ImageData(ShapeBase* shape)
    : OwnedObject(shape), shape_(shape), core_(ImageDataCore::Create(shape)) {}

DocumentBase* ImageData::Document() const {
    return shape_->Document();
}

Drawing::ImageType ImageData::ImageType() const {
    return FileFormatUtil::ToImageType(GetFileFormat());
}

String ImageData::Title() const {
    return shape_->FetchShapeAttr(ShapePr::kImageTitle).AsString();
}

void ImageData::SetTitle(const String& value) {
    if (value.IsNull())
        throw ArgumentNullException(u"value");
    shape_->SetShapeAttrInternal(ShapePr::kImageTitle, AttrValue::FromString(value));
}

double ImageData::CropTop() const {
    return shape_->GraphicData().CropTop();
}

void ImageData::SetCropTop(double value) {
    shape_->GraphicData().SetCropTop(value);
}

double ImageData::CropBottom() const {
    return shape_->GraphicData().CropBottom();
}

void ImageData::SetCropBottom(double value) {
    shape_->GraphicData().SetCropBottom(value);
}

double ImageData::CropLeft() const {
    return shape_->GraphicData().CropLeft();
}

void ImageData::SetCropLeft(double value) {
    shape_->GraphicData().SetCropLeft(value);
}

double ImageData::CropRight() const {
    return shape_->GraphicData().CropRight();
}

void ImageData::SetCropRight(double value) {
    shape_->GraphicData().SetCropRight(value);
}

double ImageData::Brightness() const {
    return shape_->GraphicData().Brightness();
}

void ImageData::SetBrightness(double value) {
    CheckFraction(value);
    shape_->GraphicData().SetBrightness(value);
}

double ImageData::Contrast() const {
    return shape_->GraphicData().Contrast();
}

void ImageData::SetContrast(double value) {
    CheckFraction(value);
    shape_->GraphicData().SetContrast(value);
}

bool ImageData::BiLevel() const {
    return shape_->GraphicData().BiLevel();
}

void ImageData::SetBiLevel(bool value) {
    shape_->GraphicData().SetBiLevel(value);
}

bool ImageData::GrayScale() const {
    return shape_->GraphicData().GrayScale();
}

void ImageData::SetGrayScale(bool value) {
    shape_->GraphicData().SetGrayScale(value);
}

Quiren::Drawing::Color ImageData::ChromaKey() const {
    const uint32_t argb = shape_->FetchShapeAttr(ShapePr::kChromaKey).AsColor();
    return argb == 0 ? Quiren::Drawing::Color::Empty() : Quiren::Drawing::Color::FromArgb(argb);
}

void ImageData::SetChromaKey(Quiren::Drawing::Color value) {
    const uint32_t argb = value.IsEmpty() ? 0 : value.ToArgb();
    shape_->SetShapeAttrInternal(ShapePr::kChromaKey, AttrValue::FromColor(argb));
}

bool ImageData::IsChromaKeySpecified() const {
    return !shape_->GetDirectShapeAttr(ShapePr::kChromaKey).IsNull();
}

BorderCollection* ImageData::Borders() {
    if (!borders_)
        borders_.Reset(new BorderCollection(this, this));
    return borders_.Get();
}

AttrValue ImageData::GetDirectBorderAttr(int32_t key) const {
    return shape_->GetDirectShapeAttr(key);
}

AttrValue ImageData::FetchInheritedBorderAttr(int32_t key) const {
    return shape_->FetchInheritedShapeAttr(key);
}

void ImageData::SetBorderAttr(int32_t key, AttrValue value) {
    shape_->SetShapeAttrInternal(key, std::move(value));
}

std::span<const BorderTypeKey> ImageData::PossibleBorderKeys() const {
    // Sorted by border type.
    static constexpr BorderTypeKey kKeys[] = {{BorderType::Bottom, ShapePr::kImageBorderBottom},
                                              {BorderType::Left, ShapePr::kImageBorderLeft},
                                              {BorderType::Right, ShapePr::kImageBorderRight},
                                              {BorderType::Top, ShapePr::kImageBorderTop}};
    return kKeys;
}

void ImageData::SetImage(const Ref<Stream>& stream) {
    if (!stream)
        throw ArgumentNullException(u"stream");
    SetImageBytes(IO::StreamUtil::CopyStreamToByteArray(stream.Get()));
}

void ImageData::SetImage(const String& fileName) {
    CheckFileName(fileName);
    SetImageBytes(ImageDataUtil::LoadImageBytes(fileName, Document()));
}

bool ImageData::SetImageSafe(const ByteArray& bytes) noexcept {
    try {
        SetImageBytes(bytes);
        return true;
    } catch (...) {
        return false;
    }
}

ByteArray ImageData::LoadImageBytes() const {
    return ImageDataUtil::LoadImageBytes(SourceFullName(), Document());
}

ByteArray ImageData::ToByteArray() const {
    if (HasImageBytes())
        return ImageBytes();
    ByteArray linked = LoadImageBytes();
    return linked.IsNull() ? Rendering::ImageUtil::GetNoImageBytes() : linked;
}

void ImageData::Save(Stream* stream) const {
    if (!stream)
        throw ArgumentNullException(u"stream");
    struct Closer {
        Stream* stream;
        ~Closer() {
            try {
                stream->Close();
            } catch (...) {
            }
        }
    } closer{stream};
    ByteArray bytes;
    if (HasImageBytes()) {
        bytes = ImageBytes();
    } else {
        // Output never fails for a missing picture: anything that goes wrong gives the placeholder.
        try {
            bytes = LoadImageBytes();
        } catch (...) {
        }
        if (bytes.IsNull())
            bytes = Rendering::ImageUtil::GetNoImageBytes();
    }
    stream->Write(bytes, 0, bytes.Length());
}

void ImageData::Save(const String& fileName) const {
    CheckFileName(fileName);
    Ref<FileStream> file = FileStream::Open(fileName, FileMode::Create);
    Save(file.Get());
}

double ImageData::BrightnessToPercent(double brightness) {
    if (!(brightness >= -0.5 && brightness <= 0.5))
        throw ArgumentOutOfRangeException(u"escherBrightness");
    return brightness + 0.5;
}

double ImageData::PercentToBrightness(double percent) {
    if (!(percent >= 0 && percent <= 1))
        throw ArgumentOutOfRangeException(u"percent");
    return percent - 0.5;
}

double ImageData::ContrastToPercent(double contrast) noexcept {
    return contrast <= 1 ? contrast * 0.5 : (contrast - 0.5) / contrast;
}

double ImageData::PercentToContrast(double percent) {
    if (!(percent >= 0 && percent <= 1))
        throw ArgumentOutOfRangeException(u"percent");
    if (percent <= 0.5)
        return percent * 2;
    if (percent < 1)
        return 0.5 / (1 - percent);
    return std::numeric_limits<double>::max();
}

}  // namespace Quiren::Tarnel::Drawing
