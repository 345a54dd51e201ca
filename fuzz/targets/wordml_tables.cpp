// A table fragment ("tbl" with "tblGrid", rows and cells) read through the grid, cell and cell
// properties readers with the cell widths computed after each row, then written back through the
// row, table, grid and cell properties writers: spans, grid counts, merges and nesting all meet
// hostile values. Every third input is read with formatting skipped.
#include "formats/wordml/NrxCellPrWriter.h"
#include "formats/wordml/NrxRowPrWriter.h"
#include "formats/wordml/NrxTableGrid.h"
#include "fuzz/FuzzTarget.h"
#include "tests/formats/wordml/NrxTableTestUtil.h"

using namespace Quiren;
using namespace Quiren::Tarnel;
using namespace Quiren::Tarnel::WordML;

namespace {

void WriteTable(Tables::Table& table, bool isDocx) {
    Testing::NrxMemoryWriterContext context(isDocx);
    if (Tables::Row* first = table.FirstRow())
        NrxRowPrWriter::Write(first->TablePr(), true, false, context);
    table.CellWidthsToTableGrid();
    NrxTableGrid::WriteTblGrid(context.Builder(), table);
    for (Tables::Row* row = table.FirstRow(); row; row = row->NextRow()) {
        NrxRowPrWriter::Write(row->TablePr(), false, false, context);
        for (Tables::Cell* cell = row->FirstCell(); cell; cell = cell->NextCell())
            NrxCellPrWriter::Write(cell->CellPr(), context);
    }
    (void)context.Inside();
}

}  // namespace

QUIREN_FUZZ_TARGET(wordml_tables) {
    Ref<Loading::LoadOptions> options = MakeRef<Loading::LoadOptions>();
    if (input.size() % 3 == 0)
        options->SetLoadMode(1);
    Testing::TableLoad load(Fuzz::TextFromBytes(input).ToU16String(), options);
    WriteTable(*load.table, true);
    WriteTable(*load.table, false);
}
