// The direction text flows in a text box.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Drawing {

#define QUIREN_LAYOUT_FLOW(X)    \
    X(Horizontal, 0)             \
    X(TopToBottomIdeographic, 1) \
    X(BottomToTop, 2) X(TopToBottom, 3) X(HorizontalIdeographic, 4) X(Vertical, 5)
QUIREN_ENUM(LayoutFlow, QUIREN_LAYOUT_FLOW)

}  // namespace Quiren::Tarnel::Drawing
