// Where a run sits against the baseline.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel {

#define QUIREN_RUN_VERTICAL_ALIGNMENT(X) X(Baseline, 0) X(Superscript, 1) X(Subscript, 2)
QUIREN_ENUM(RunVerticalAlignment, QUIREN_RUN_VERTICAL_ALIGNMENT)

}  // namespace Quiren::Tarnel
