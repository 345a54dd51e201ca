// Whether a fixed-page save keeps colours or turns them to grey.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Saving {

#define QUIREN_COLOR_MODE(X) X(Normal, 0) X(Grayscale, 1)
QUIREN_ENUM(ColorMode, QUIREN_COLOR_MODE)

}  // namespace Quiren::Tarnel::Saving
