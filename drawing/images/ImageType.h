// The kind of picture a shape holds. NoImage: none at all; Unknown: bytes of a kind the library does not
// recognise.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Drawing {

#define QUIREN_IMAGE_TYPE(X) \
    X(NoImage, 0)            \
    X(Unknown, 1)            \
    X(Emf, 2) X(Wmf, 3) X(Pict, 4) X(Jpeg, 5) X(Png, 6) X(Bmp, 7) X(Eps, 8) X(WebP, 9) X(Gif, 10)
QUIREN_ENUM(ImageType, QUIREN_IMAGE_TYPE)

}  // namespace Quiren::Tarnel::Drawing
