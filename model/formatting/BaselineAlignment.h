// How the characters of a line of different sizes line up vertically.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel {

#define QUIREN_BASELINE_ALIGNMENT(X) X(Top, 0) X(Center, 1) X(Baseline, 2) X(Bottom, 3) X(Auto, 4)
QUIREN_ENUM(BaselineAlignment, QUIREN_BASELINE_ALIGNMENT)

}  // namespace Quiren::Tarnel
