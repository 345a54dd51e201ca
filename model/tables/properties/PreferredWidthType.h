// The unit of a preferred width (0, nil as read from a file, counts as Auto).
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Tables {

#define QUIREN_PREFERRED_WIDTH_TYPE(X) X(Auto, 1) X(Percent, 2) X(Points, 3)
QUIREN_ENUM(PreferredWidthType, QUIREN_PREFERRED_WIDTH_TYPE)

}  // namespace Quiren::Tarnel::Tables
