// How a paragraph's line spacing amount is read.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel {

#define QUIREN_LINE_SPACING_RULE(X) X(AtLeast, 0) X(Exactly, 1) X(Multiple, 2)
QUIREN_ENUM(LineSpacingRule, QUIREN_LINE_SPACING_RULE)

}  // namespace Quiren::Tarnel
