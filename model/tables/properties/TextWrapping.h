// Whether text flows around a table.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Tables {

#define QUIREN_TEXT_WRAPPING(X) X(None, 0) X(Around, 1)
QUIREN_ENUM(TextWrapping, QUIREN_TEXT_WRAPPING)

}  // namespace Quiren::Tarnel::Tables
