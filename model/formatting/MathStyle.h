// The weight and slant of Office Math text.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel {

#define QUIREN_MATH_STYLE(X) X(Plain, 0) X(Bold, 1) X(Italic, 2) X(BoldItalic, 3)
QUIREN_ENUM(MathStyle, QUIREN_MATH_STYLE)

}  // namespace Quiren::Tarnel
