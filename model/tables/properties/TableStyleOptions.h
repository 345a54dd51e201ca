// The table-look flags: which regions of the table style apply to a table.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Tables {

#define QUIREN_TABLE_STYLE_OPTIONS(X)                                                      \
    X(None, 0)                                                                             \
    X(FirstRow, 32) X(LastRow, 64) X(FirstColumn, 128) X(LastColumn, 256) X(RowBands, 512) \
        X(ColumnBands, 1024) X(Default, 672) X(Default2003, 1536)
QUIREN_ENUM(TableStyleOptions, QUIREN_TABLE_STYLE_OPTIONS)

}  // namespace Quiren::Tarnel::Tables
