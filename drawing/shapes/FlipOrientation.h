// How a shape is mirrored.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Drawing {

#define QUIREN_FLIP_ORIENTATION(X) X(None, 0) X(Horizontal, 1) X(Vertical, 2) X(Both, 3)
QUIREN_ENUM(FlipOrientation, QUIREN_FLIP_ORIENTATION)

}  // namespace Quiren::Tarnel::Drawing
