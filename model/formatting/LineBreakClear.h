// Where text resumes after a text-wrapping line break.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel {

#define QUIREN_LINE_BREAK_CLEAR(X) X(None, 0) X(Left, 1) X(Right, 2) X(All, 3)
QUIREN_ENUM(LineBreakClear, QUIREN_LINE_BREAK_CLEAR)

}  // namespace Quiren::Tarnel
