// Border line styles and the sides a border can sit on. A stored line style of 64 or more is a
// page border art picture instead.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel {

#define QUIREN_LINE_STYLE(X)                                                                        \
    X(None, 0)                                                                                      \
    X(Single, 1) X(Thick, 2) X(Double, 3) X(Hairline, 5) X(Dot, 6) X(DashLargeGap, 7) X(DotDash, 8) \
        X(DotDotDash, 9) X(Triple, 10) X(ThinThickSmallGap, 11) X(ThickThinSmallGap, 12)            \
            X(ThinThickThinSmallGap, 13) X(ThinThickMediumGap, 14) X(ThickThinMediumGap, 15)        \
                X(ThinThickThinMediumGap, 16) X(ThinThickLargeGap, 17) X(ThickThinLargeGap, 18)     \
                    X(ThinThickThinLargeGap, 19) X(Wave, 20) X(DoubleWave, 21) X(DashSmallGap, 22)  \
                        X(DashDotStroker, 23) X(Emboss3D, 24) X(Engrave3D, 25) X(Outset, 26) X(Inset, 27)
QUIREN_ENUM(LineStyle, QUIREN_LINE_STYLE)

#define QUIREN_BORDER_TYPE(X)                                                                        \
    X(None, -1)                                                                                      \
    X(Bottom, 0) X(Left, 1) X(Right, 2) X(Top, 3) X(Horizontal, 4) X(Vertical, 5) X(DiagonalDown, 6) \
        X(DiagonalUp, 7)
QUIREN_ENUM(BorderType, QUIREN_BORDER_TYPE)

}  // namespace Quiren::Tarnel
