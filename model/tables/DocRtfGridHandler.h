// Binary and RTF documents state no table grid: their grids are derived from the cell widths.
#pragma once

namespace Quiren::Tarnel::Tables {

class Table;

class DocRtfGridHandler {
public:
    DocRtfGridHandler() = delete;

    // The table's document was loaded from a binary document, template or RTF.
    [[nodiscard]] static bool IsGridStoredInCellWidths(const Table* table);
    // The grid, grid positions and spans from the cell widths (see Table::CellWidthsToTableGrid).
    static void GetGridAndSpansFromCellWidths(Table* table);
};

}  // namespace Quiren::Tarnel::Tables
