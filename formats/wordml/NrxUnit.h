// Length units of universal measures ("12pt", "1.5in") and the internal units they convert to.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::WordML {

#define QUIREN_NRX_UNIT(X) \
    X(None, 0)             \
    X(Pica, 1)             \
    X(Point, 2)            \
    X(Inch, 3)             \
    X(Millimeter, 4)       \
    X(Centimeter, 5)       \
    X(HalfPoint, 6)        \
    X(Twip, 7)             \
    X(HundredthOfPoint, 8) \
    X(Emu, 9)

QUIREN_ENUM(NrxUnit, QUIREN_NRX_UNIT)

}  // namespace Quiren::Tarnel::WordML
