// What the horizontal position of a floating object or frame is measured from.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Drawing {

#define QUIREN_RELATIVE_HORIZONTAL_POSITION(X) \
    X(Margin, 0)                               \
    X(Page, 1)                                 \
    X(Column, 2) X(Character, 3) X(LeftMargin, 4) X(RightMargin, 5) X(InsideMargin, 6) X(OutsideMargin, 7)
QUIREN_ENUM(RelativeHorizontalPosition, QUIREN_RELATIVE_HORIZONTAL_POSITION)

}  // namespace Quiren::Tarnel::Drawing
