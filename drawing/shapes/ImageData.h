// The picture of a shape: where it comes from and whether it is only linked.
//
// FIXME: stand-in until the shape model's image data (bytes, cropping, colour adjustments); it
// holds the source name and the link flag.
#pragma once

#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren::Tarnel::Drawing {

class ImageData : public Object {
public:
    // The picture is linked and its bytes are not stored in the document.
    [[nodiscard]] bool IsLink() const noexcept { return isLink_; }
    void SetIsLink(bool value) noexcept { isLink_ = value; }
    // The file name or URL of the linked or source picture; empty when none.
    [[nodiscard]] const String& SourceFullName() const noexcept { return sourceFullName_; }
    void SetSourceFullName(const String& value) { sourceFullName_ = value.IsNull() ? String(u"") : value; }
    [[nodiscard]] Ref<ImageData> Clone() const {
        Ref<ImageData> copy = MakeRef<ImageData>();
        copy->isLink_ = isLink_;
        copy->sourceFullName_ = sourceFullName_;
        return copy;
    }

private:
    bool isLink_ = false;
    String sourceFullName_ = String(u"");
};

}  // namespace Quiren::Tarnel::Drawing
