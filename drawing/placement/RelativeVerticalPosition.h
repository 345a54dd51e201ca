// What the vertical position of a floating object or frame is measured from.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Drawing {

#define QUIREN_RELATIVE_VERTICAL_POSITION(X) \
    X(Margin, 0)                             \
    X(Page, 1)                               \
    X(Paragraph, 2) X(Line, 3) X(TopMargin, 4) X(BottomMargin, 5) X(InsideMargin, 6) X(OutsideMargin, 7)
QUIREN_ENUM(RelativeVerticalPosition, QUIREN_RELATIVE_VERTICAL_POSITION)

}  // namespace Quiren::Tarnel::Drawing
