// When a package writer uses the 64-bit archive extensions.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Saving {

#define QUIREN_ZIP64_MODE(X) X(Never, 0) X(IfNecessary, 1) X(Always, 2)
QUIREN_ENUM(Zip64Mode, QUIREN_ZIP64_MODE)

}  // namespace Quiren::Tarnel::Saving
