// The letter forms of Office Math text.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel {

#define QUIREN_MATH_SCRIPT(X) \
    X(Roman, 0) X(Script, 1) X(Fraktur, 2) X(DoubleStruck, 3) X(SansSerif, 4) X(Monospace, 5)
QUIREN_ENUM(MathScript, QUIREN_MATH_SCRIPT)

}  // namespace Quiren::Tarnel
