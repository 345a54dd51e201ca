// Where a cell's content sits vertically.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Tables {

#define QUIREN_CELL_VERTICAL_ALIGNMENT(X) X(Top, 0) X(Center, 1) X(Bottom, 2)
QUIREN_ENUM(CellVerticalAlignment, QUIREN_CELL_VERTICAL_ALIGNMENT)

}  // namespace Quiren::Tarnel::Tables
