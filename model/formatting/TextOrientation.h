// The direction of text in a frame, a cell or a section.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel {

#define QUIREN_TEXT_ORIENTATION(X) \
    X(Horizontal, 0)               \
    X(Downward, 1)                 \
    X(Upward, 3) X(HorizontalRotatedFarEast, 4) X(VerticalFarEast, 5) X(VerticalRotatedFarEast, 7)
QUIREN_ENUM(TextOrientation, QUIREN_TEXT_ORIENTATION)

}  // namespace Quiren::Tarnel
