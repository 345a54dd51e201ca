// The public view of the picture a shape carries: its bytes or a link to an image file, crop,
// colour adjustments and title. It keeps no values of its own: everything lives in the shape (its
// store, or its graphic for the model-dependent adjustments). Made by Shape on first use.
//
// Errors: string setters refuse null (ArgumentNullException "value"); brightness and contrast
// outside 0..1 and crops outside -1..1 raise ArgumentOutOfRangeException "value" and change
// nothing; see each member for the rest.
#pragma once

#include <cstdint>

#include "base/core/Array.h"
#include "base/core/Object.h"
#include "base/core/OwnedObject.h"
#include "base/core/Stream.h"
#include "base/core/String.h"
#include "base/drawing/Color.h"
#include "base/packaging/FileFormat.h"
#include "drawing/images/ImageType.h"
#include "drawing/shapes/FlipOrientation.h"
#include "drawing/shapes/ImageDataCore.h"
#include "drawing/shapes/ImageSize.h"
#include "model/formatting/BorderCollection.h"
#include "model/formatting/IBorderAttrSource.h"

namespace Quiren::Tarnel {
class DocumentBase;
}

namespace Quiren::Tarnel::Drawing {

class ShapeBase;

class ImageData final : public OwnedObject, public IBorderAttrSource {
public:
    // Owned by `shape` (through OwnedPtr), to which the reference count forwards.
    explicit ImageData(ShapeBase* shape);

    // The picture.
    // The stored bytes, expanded; null when there are none.
    [[nodiscard]] ByteArray ImageBytes() const { return core_->Source().ImageBytes(); }
    // Null or empty removes the picture; an icon stores its first image; the rest as
    // `ImageDataCore::GetImageBytes` normalises them.
    void SetImageBytes(const ByteArray& value) { core_->SetImageBytes(value); }
    [[nodiscard]] bool HasImageBytes() const { return core_->Source().HasImageBytes(); }
    [[nodiscard]] bool HasImage() const { return HasImageBytes() || IsLink(); }
    [[nodiscard]] bool IsLink() const { return !String::IsNullOrEmpty(SourceFullName()); }
    [[nodiscard]] bool IsLinkOnly() const { return IsLink() && !HasImageBytes(); }
    // The file name or URL of the linked picture; "" for none.
    [[nodiscard]] String SourceFullName() const { return core_->Source().SourceFullName(); }
    void SetSourceFullName(const String& value) { core_->Source().SetSourceFullName(value); }
    [[nodiscard]] Ref<Drawing::ImageSize> ImageSize() { return core_->ImageSize(); }
    [[nodiscard]] FileFormat GetFileFormat() const { return core_->GetFileFormat(); }
    // Unknown when there is no picture at all.
    [[nodiscard]] Drawing::ImageType ImageType() const;
    [[nodiscard]] String Title() const;
    void SetTitle(const String& value);

    // Adjustments, forwarded to the shape's graphic.
    [[nodiscard]] double CropTop() const;
    void SetCropTop(double value);
    [[nodiscard]] double CropBottom() const;
    void SetCropBottom(double value);
    [[nodiscard]] double CropLeft() const;
    void SetCropLeft(double value);
    [[nodiscard]] double CropRight() const;
    void SetCropRight(double value);
    [[nodiscard]] double Brightness() const;
    void SetBrightness(double value);
    [[nodiscard]] double Contrast() const;
    void SetContrast(double value);
    [[nodiscard]] bool BiLevel() const;
    void SetBiLevel(bool value);
    [[nodiscard]] bool GrayScale() const;
    void SetGrayScale(bool value);
    // The transparent colour; empty for none.
    [[nodiscard]] Quiren::Drawing::Color ChromaKey() const;
    void SetChromaKey(Quiren::Drawing::Color value);
    // Set on the shape itself, not taken from the defaults.
    [[nodiscard]] bool IsChromaKeySpecified() const;
    // The picture's top, left, bottom and right borders (keys 4106-4109), made on first use.
    [[nodiscard]] BorderCollection* Borders();

    // IBorderAttrSource:
    [[nodiscard]] AttrValue GetDirectBorderAttr(int32_t key) const override;
    [[nodiscard]] AttrValue FetchInheritedBorderAttr(int32_t key) const override;
    void SetBorderAttr(int32_t key, AttrValue value) override;
    [[nodiscard]] std::span<const BorderTypeKey> PossibleBorderKeys() const override;

    // Loading and saving.
    // The rest of the stream becomes the picture; null raises ArgumentNullException "stream".
    void SetImage(const Ref<Stream>& stream);
    // The file or URL becomes the picture; nothing readable removes it. Null or "" raises
    // ArgumentException "The argument cannot be null or empty string." naming "fileName".
    void SetImage(const String& fileName);
    // Assigns the bytes; any failure answers false.
    bool SetImageSafe(const ByteArray& bytes) noexcept;
    // The stored bytes, else the linked picture's, else the built-in placeholder picture.
    [[nodiscard]] ByteArray ToByteArray() const;
    // Writes the picture (the placeholder when the link cannot be read) into the stream and closes
    // it, also on failure; null raises ArgumentNullException "stream".
    void Save(Stream* stream) const;
    // Writes the picture to a new or truncated file; the name errors are those of SetImage.
    void Save(const String& fileName) const;
    // The linked picture's bytes; null when nothing can be loaded.
    [[nodiscard]] ByteArray LoadImageBytes() const;

    // Conversions between the stored values and the public fractions (0.5 neutral).
    // -0.5..0.5 to 0..1; outside raises ArgumentOutOfRangeException "escherBrightness".
    [[nodiscard]] static double BrightnessToPercent(double brightness);
    // 0..1 to -0.5..0.5; outside raises ArgumentOutOfRangeException "percent".
    [[nodiscard]] static double PercentToBrightness(double percent);
    [[nodiscard]] static double ContrastToPercent(double contrast) noexcept;
    // 0..1; 1 gives the largest finite double; outside raises ArgumentOutOfRangeException "percent".
    [[nodiscard]] static double PercentToContrast(double percent);

private:
    [[nodiscard]] DocumentBase* Document() const;

    ShapeBase* shape_ = nullptr;  // not owned: the shape owns this view
    Ref<ImageDataCore> core_;
    OwnedPtr<BorderCollection> borders_;
};

// Loads linked pictures.
class ImageDataUtil {
public:
    ImageDataUtil() = delete;

    // Limits on a linked file: only regular files are read, at most this size, so that a link
    // to a device, a pipe or a huge file cannot hang or exhaust the process.
    static constexpr int64_t kMaxLinkedFileSize = int64_t{512} * 1024 * 1024;

    // The document's resource-loading callback decides first (Skip gives the placeholder picture,
    // UserProvided its data); then the name (mapped against the document's base when it has no
    // scheme) is read. Null when nothing can be read; an error of the callback is not caught.
    // Defined with the document, which resolves the names.
    [[nodiscard]] static ByteArray LoadImageBytes(const String& name, DocumentBase* document);
    // A memory stream over LoadImageBytes; when that gives nothing, InvalidOperationException
    // "Unable to open image file: " followed by the name.
    [[nodiscard]] static Ref<Stream> OpenStream(const String& name, DocumentBase* document);
    // The stream LoadImageBytes reads, without the callback and without catching: a name with a
    // scheme is downloaded; any other is mapped against the document's base and opened as a file.
    // A file that exists but is not a regular file of at most kMaxLinkedFileSize raises
    // IOException "The linked image is not a regular file of at most 512 MiB: " + path.
    [[nodiscard]] static Ref<Stream> OpenStreamUnsafe(const String& name, DocumentBase* document);
    // The text-box identifier the DOC and RTF writers give the index-th text box.
    [[nodiscard]] static constexpr int32_t CalcTextIds(int32_t index) noexcept {
        return static_cast<int32_t>((static_cast<uint32_t>(index) + 1u) << 16);
    }
};

// The turn and mirror that an EXIF orientation (1 to 8) asks of a picture; any other value asks for
// neither.
class ExifOrientationUtils {
public:
    ExifOrientationUtils() = delete;

    [[nodiscard]] static constexpr int32_t GetRotationAngle(int32_t orientation) noexcept {
        switch (orientation) {
            case 3:
                return 180;
            case 5:
            case 6:
                return 90;
            case 7:
            case 8:
                return 270;
            default:
                return 0;
        }
    }
    [[nodiscard]] static constexpr Drawing::FlipOrientation GetFlipOrientation(int32_t orientation) noexcept {
        switch (orientation) {
            case 2:
                return Drawing::FlipOrientation::Horizontal;
            case 4:
            case 5:
            case 7:
                return Drawing::FlipOrientation::Vertical;
            default:
                return Drawing::FlipOrientation::None;
        }
    }
};

}  // namespace Quiren::Tarnel::Drawing
