// The region of a table that a block of a table style's conditional formatting applies to.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel {

#define QUIREN_TABLE_STYLE_OVERRIDE_TYPE(X) \
    X(None, 0)                              \
    X(FirstRow, 1)                          \
    X(FirstColumn, 2)                       \
    X(LastRow, 3)                           \
    X(LastColumn, 4)                        \
    X(OddRowBanding, 5)                     \
    X(OddColumnBanding, 6)                  \
    X(EvenRowBanding, 7)                    \
    X(EvenColumnBanding, 8)                 \
    X(TopLeftCell, 9) X(TopRightCell, 10) X(BottomLeftCell, 11) X(BottomRightCell, 12) X(WholeTable, 13)
QUIREN_ENUM(TableStyleOverrideType, QUIREN_TABLE_STYLE_OVERRIDE_TYPE)

}  // namespace Quiren::Tarnel
