// The OpenType figure spacing.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel {

#define QUIREN_NUM_SPACING(X) X(Default, 0) X(Proportional, 1) X(Tabular, 2)
QUIREN_ENUM(NumSpacing, QUIREN_NUM_SPACING)

}  // namespace Quiren::Tarnel
