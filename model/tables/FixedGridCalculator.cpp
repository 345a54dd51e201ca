#include "model/tables/FixedGridCalculator.h"

#include "model/tables/Cell.h"
#include "model/tables/Row.h"
#include "model/tables/Table.h"
#include "model/tables/properties/PreferredWidth.h"
#include "model/tables/properties/TableGridAttr.h"

namespace Quiren::Tarnel::Tables {

bool FixedGridCalculator::IsTableContainerWidthCalculationSupported(Table* table) {
    if (!table)
        return false;
    for (const Row* row = table->FirstRow(); row; row = row->NextRow()) {
        if (row->TablePr()->PreferredWidth()->IsPercent())
            return false;
        for (const Cell* cell = row->FirstCell(); cell; cell = cell->NextCell())
            if (cell->CellPr()->Width() <= 0 || cell->CellPr()->PreferredWidth()->IsPercent())
                return false;
    }
    return true;
}

void FixedGridCalculator::UpdateTableGrid(Table* table, bool /*afterLoad*/) {
    if (!table || !table->FirstRow() || table->AllowAutoFit())
        return;
    auto* grid = table->TablePr()->CalculatedGrid();
    if (!grid) {
        table->TablePr()->SetCalculatedGrid(MakeRef<TableGridAttr>());
        grid = table->TablePr()->CalculatedGrid();
    }
    if (!IsTableContainerWidthCalculationSupported(table)) {
        // FIXME: table layout computes these grids and calls back here.
        grid->SetState(TableGridAttr::kFailed);
        return;
    }
    table->TablePr()->Remove(TablePr::kTableGrid);
    grid->SetState(TableGridAttr::kNotCalculated);
    table->CellWidthsToTableGrid();
    if (auto* columns = table->TablePr()->GetDirectAttr(TablePr::kTableGrid).As<Collections::IntList>())
        grid->SetColumns(MakeRef<Collections::IntList>(columns));
    grid->SetState(TableGridAttr::kApplied);
}

}  // namespace Quiren::Tarnel::Tables
