// Tab stop alignment and leader. Clear marks a tab that cancels an inherited tab at its position.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel {

#define QUIREN_TAB_ALIGNMENT(X) \
    X(Left, 0) X(Center, 1) X(Right, 2) X(Decimal, 3) X(Bar, 4) X(List, 6) X(Clear, 7)
QUIREN_ENUM(TabAlignment, QUIREN_TAB_ALIGNMENT)

#define QUIREN_TAB_LEADER(X) X(None, 0) X(Dots, 1) X(Dashes, 2) X(Line, 3) X(Heavy, 4) X(MiddleDot, 5)
QUIREN_ENUM(TabLeader, QUIREN_TAB_LEADER)

}  // namespace Quiren::Tarnel
