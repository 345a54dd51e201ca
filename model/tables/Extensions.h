// What table layout reads of a cell: the effective left border and paddings, with the table's and
// the table style's formatting applied (see Cell::GetExpandedCellPr). Twips; 0 for no cell.
#pragma once

#include <cstdint>

namespace Quiren::Tarnel::Tables {

class Cell;

class Extensions {
public:
    Extensions() = delete;

    [[nodiscard]] static int32_t GetLeftBorderTwips(const Cell* cell);
    [[nodiscard]] static int32_t ResolvedLeftPadding(const Cell* cell);
    [[nodiscard]] static int32_t ResolvedRightPadding(const Cell* cell);
};

}  // namespace Quiren::Tarnel::Tables
