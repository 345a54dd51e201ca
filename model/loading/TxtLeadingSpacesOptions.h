// What the plain-text reader does with the spaces that start a line.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Loading {

#define QUIREN_TXT_LEADING_SPACES_OPTIONS(X) X(ConvertToIndent, 0) X(Trim, 1) X(Preserve, 2)
QUIREN_ENUM(TxtLeadingSpacesOptions, QUIREN_TXT_LEADING_SPACES_OPTIONS)

}  // namespace Quiren::Tarnel::Loading
