// The horizontal placement of a floating object or frame against its reference.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Drawing {

#define QUIREN_HORIZONTAL_ALIGNMENT(X) \
    X(None, 0) X(Left, 1) X(Center, 2) X(Right, 3) X(Inside, 4) X(Outside, 5)
QUIREN_ENUM(HorizontalAlignment, QUIREN_HORIZONTAL_ALIGNMENT)

}  // namespace Quiren::Tarnel::Drawing
