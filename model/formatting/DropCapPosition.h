// Where a dropped capital letter stands.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel {

#define QUIREN_DROP_CAP_POSITION(X) X(None, 0) X(Normal, 1) X(Margin, 2)
QUIREN_ENUM(DropCapPosition, QUIREN_DROP_CAP_POSITION)

}  // namespace Quiren::Tarnel
