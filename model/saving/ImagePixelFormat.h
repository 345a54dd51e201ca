// The pixel format of rendered page images.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Saving {

#define QUIREN_IMAGE_PIXEL_FORMAT(X)                                                             \
    X(Format16BppRgb555, 0)                                                                      \
    X(Format16BppRgb565, 1)                                                                      \
    X(Format16BppArgb1555, 2) X(Format24BppRgb, 3) X(Format32BppRgb, 4) X(Format32BppArgb, 5)    \
        X(Format32BppPArgb, 6) X(Format48BppRgb, 7) X(Format64BppArgb, 8) X(Format64BppPArgb, 9) \
            X(Format1bppIndexed, 10)
QUIREN_ENUM(ImagePixelFormat, QUIREN_IMAGE_PIXEL_FORMAT)

}  // namespace Quiren::Tarnel::Saving
