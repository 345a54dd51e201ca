// What a relative width is measured against.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Drawing {

#define QUIREN_RELATIVE_HORIZONTAL_SIZE(X) \
    X(Margin, 0) X(Page, 1) X(LeftMargin, 2) X(RightMargin, 3) X(InnerMargin, 4) X(OuterMargin, 5)
QUIREN_ENUM(RelativeHorizontalSize, QUIREN_RELATIVE_HORIZONTAL_SIZE)

}  // namespace Quiren::Tarnel::Drawing
