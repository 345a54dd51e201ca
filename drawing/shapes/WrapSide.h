// The sides of a floating shape that text flows around.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Drawing {

#define QUIREN_WRAP_SIDE(X) X(Both, 0) X(Left, 1) X(Right, 2) X(Largest, 3)
QUIREN_ENUM(WrapSide, QUIREN_WRAP_SIDE)

}  // namespace Quiren::Tarnel::Drawing
