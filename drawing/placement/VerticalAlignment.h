// The vertical placement of a floating object or frame against its reference.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Drawing {

#define QUIREN_VERTICAL_ALIGNMENT(X) \
    X(Inline, -1) X(None, 0) X(Top, 1) X(Center, 2) X(Bottom, 3) X(Inside, 4) X(Outside, 5)
QUIREN_ENUM(VerticalAlignment, QUIREN_VERTICAL_ALIGNMENT)

}  // namespace Quiren::Tarnel::Drawing
