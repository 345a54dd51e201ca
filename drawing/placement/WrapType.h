// How text wraps around a floating object or frame.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Drawing {

#define QUIREN_WRAP_TYPE(X) X(Inline, 0) X(TopBottom, 1) X(Square, 2) X(None, 3) X(Tight, 4) X(Through, 5)
QUIREN_ENUM(WrapType, QUIREN_WRAP_TYPE)

}  // namespace Quiren::Tarnel::Drawing
