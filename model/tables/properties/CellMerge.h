// How a cell takes part in a horizontal or vertical merge.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Tables {

#define QUIREN_CELL_MERGE(X) X(None, 0) X(First, 1) X(Previous, 2)
QUIREN_ENUM(CellMerge, QUIREN_CELL_MERGE)

}  // namespace Quiren::Tarnel::Tables
