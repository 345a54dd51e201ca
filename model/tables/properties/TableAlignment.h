// Where a table or row sits between the margins.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Tables {

#define QUIREN_TABLE_ALIGNMENT(X) X(Left, 0) X(Center, 1) X(Right, 2)
QUIREN_ENUM(TableAlignment, QUIREN_TABLE_ALIGNMENT)

}  // namespace Quiren::Tarnel::Tables
