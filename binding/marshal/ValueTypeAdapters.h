// Members meant for JavaScript that trade the binding's value types for the library's own geometry
// types. Each takes the object first and calls the library member of the same name without the "2".
#pragma once

#include "base/core/Exceptions.h"
#include "base/core/Object.h"
#include "binding/marshal/JSSize.h"
#include "model/saving/ImageSaveOptions.h"

namespace Quiren::Tarnel {

// A new object on each read.
inline Ref<JSSize> ImageSaveOptionsImageSize2(const Saving::ImageSaveOptions& options) {
    const Quiren::Drawing::Size size = options.ImageSize();
    return MakeRef<JSSize>(size.Width, size.Height);
}

// Null has no size to give: ArgumentNullException naming "value". The library member checks the rest.
inline void ImageSaveOptionsImageSize2(Saving::ImageSaveOptions& options, const JSSize* value) {
    if (value == nullptr)
        throw ArgumentNullException(u"value");
    options.SetImageSize(Quiren::Drawing::Size{value->Width(), value->Height()});
}

}  // namespace Quiren::Tarnel
