// What a save tells the caller's image callback about one picture it writes to a file, and what
// the callback may change: the file name and the stream.
#pragma once

#include "base/core/String.h"
#include "model/saving/UserStreamWrapper.h"

namespace Quiren::Tarnel {
class Node;
}

namespace Quiren::Tarnel::Saving {

class ImageSavingArgs : public UserStreamArgs {
public:
    // The shape is borrowed for the callback's duration and may be null (a page background).
    ImageSavingArgs(Tarnel::Node* currentShape, bool isImageAvailable, String imageFileName) noexcept
        : currentShape_(currentShape),
          isImageAvailable_(isImageAvailable),
          imageFileName_(std::move(imageFileName)) {}

    [[nodiscard]] Tarnel::Node* CurrentShape() const noexcept { return currentShape_; }
    [[nodiscard]] bool IsImageAvailable() const noexcept { return isImageAvailable_; }
    [[nodiscard]] const String& ImageFileName() const noexcept { return imageFileName_; }
    void SetImageFileName(String value) noexcept { imageFileName_ = std::move(value); }
    [[nodiscard]] Quiren::Stream* ImageStream() const noexcept { return UserStream(); }
    void SetImageStream(Ref<Quiren::Stream> value) noexcept { SetUserStream(std::move(value)); }
    [[nodiscard]] bool KeepImageStreamOpen() const noexcept { return KeepUserStreamOpen(); }
    void SetKeepImageStreamOpen(bool value) noexcept { SetKeepUserStreamOpen(value); }

private:
    Tarnel::Node* currentShape_;  // in the saved document, outlives the callback
    bool isImageAvailable_ = false;
    String imageFileName_;
};

class IImageSavingCallback : public Object {
public:
    virtual void ImageSaving(ImageSavingArgs& args) = 0;
};

}  // namespace Quiren::Tarnel::Saving
