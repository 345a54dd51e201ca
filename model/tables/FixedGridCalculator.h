// The grid of a table whose layout is fixed, computed without laying the table out: the cell
// widths give the columns. Tables that autofit, and tables whose widths depend on content or on
// the width of their container (percent or automatic widths), are left to table layout: their
// calculated grid is marked failed (state 1) so that layout knows to compute it.
#pragma once

namespace Quiren::Tarnel::Tables {

class Table;

class FixedGridCalculator {
public:
    FixedGridCalculator() = delete;

    // Autofit tables are left untouched. Otherwise the grid is derived from the cell widths and
    // applied (state 2), or marked failed (state 1) when some width needs content or container.
    static void UpdateTableGrid(Table* table, bool afterLoad);
    // Whether every width of the table is known without its container: no percent or automatic
    // preferred width of the table, and a positive width on every cell.
    [[nodiscard]] static bool IsTableContainerWidthCalculationSupported(Table* table);
};

}  // namespace Quiren::Tarnel::Tables
