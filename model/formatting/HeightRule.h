// How a frame or row height is read.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel {

#define QUIREN_HEIGHT_RULE(X) X(AtLeast, 0) X(Exactly, 1) X(Auto, 2)
QUIREN_ENUM(HeightRule, QUIREN_HEIGHT_RULE)

}  // namespace Quiren::Tarnel
