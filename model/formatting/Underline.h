// The underline styles of text.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel {

#define QUIREN_UNDERLINE(X)                                                                   \
    X(None, 0)                                                                                \
    X(Single, 1) X(Words, 2) X(Double, 3) X(Dotted, 4) X(Thick, 6) X(Dash, 7) X(DotDash, 9)   \
        X(DotDotDash, 10) X(Wavy, 11) X(DottedHeavy, 20) X(DashHeavy, 23) X(DotDashHeavy, 25) \
            X(DotDotDashHeavy, 26) X(WavyHeavy, 27) X(DashLong, 39) X(WavyDouble, 43) X(DashLongHeavy, 55)
QUIREN_ENUM(Underline, QUIREN_UNDERLINE)

}  // namespace Quiren::Tarnel
