// What a relative height is measured against.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Drawing {

#define QUIREN_RELATIVE_VERTICAL_SIZE(X) \
    X(Margin, 0) X(Page, 1) X(TopMargin, 2) X(BottomMargin, 3) X(InnerMargin, 4) X(OuterMargin, 5)
QUIREN_ENUM(RelativeVerticalSize, QUIREN_RELATIVE_VERTICAL_SIZE)

}  // namespace Quiren::Tarnel::Drawing
