// What the plain-text reader does with the spaces that end a line.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Loading {

#define QUIREN_TXT_TRAILING_SPACES_OPTIONS(X) X(Trim, 0) X(Preserve, 1)
QUIREN_ENUM(TxtTrailingSpacesOptions, QUIREN_TXT_TRAILING_SPACES_OPTIONS)

}  // namespace Quiren::Tarnel::Loading
