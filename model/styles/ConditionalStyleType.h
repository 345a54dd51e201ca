// The public names of the twelve regions of a table that a table style can format on their own.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel {

#define QUIREN_CONDITIONAL_STYLE_TYPE(X) \
    X(FirstRow, 0)                       \
    X(FirstColumn, 1)                    \
    X(LastRow, 2)                        \
    X(LastColumn, 3)                     \
    X(OddRowBanding, 4)                  \
    X(OddColumnBanding, 5)               \
    X(EvenRowBanding, 6)                 \
    X(EvenColumnBanding, 7) X(TopLeftCell, 8) X(TopRightCell, 9) X(BottomLeftCell, 10) X(BottomRightCell, 11)
QUIREN_ENUM(ConditionalStyleType, QUIREN_CONDITIONAL_STYLE_TYPE)

}  // namespace Quiren::Tarnel
