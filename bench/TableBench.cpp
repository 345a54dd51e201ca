// A styled table of 10^4 rows × 5 cells with banded regions: resolving one cell attribute for
// every cell (each lookup finds the cell's place, so this shows whether that stays linear), the
// regular cell grid, and the grid from cell widths.
#include <benchmark/benchmark.h>

#include "model/document/Document.h"
#include "model/nodes/Body.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Section.h"
#include "model/styles/ConditionalStyleCollection.h"
#include "model/styles/StyleCollection.h"
#include "model/styles/TableStyle.h"
#include "model/tables/Cell.h"
#include "model/tables/CellerTable.h"
#include "model/tables/Row.h"
#include "model/tables/Table.h"

namespace Quiren::Tarnel::Tables {
namespace {

constexpr int32_t kRows = 10000;
constexpr int32_t kColumns = 5;

struct StyledTable {
    Ref<Document> doc = MakeRef<Document>();
    Table* table = nullptr;
};

StyledTable Build() {
    StyledTable result;
    Document* doc = result.doc.Get();
    auto* style = static_cast<TableStyle*>(doc->Styles()->Add(StyleType::Table, u"Banded"));
    style->ConditionalStyles()->OddRowBanding()->CellPr()->SetTopPadding(10);
    style->ConditionalStyles()->FirstRow()->CellPr()->SetTopPadding(20);
    auto table = MakeRef<Table>(doc);
    for (int32_t r = 0; r < kRows; ++r) {
        auto row = MakeRef<Row>(doc);
        row->TablePr()->SetIstd(style->Istd());
        for (int32_t c = 0; c < kColumns; ++c) {
            auto cell = MakeRef<Cell>(doc);
            cell->CellPr()->SetWidth(1000 + (r % 3) * 10);
            cell->AppendChildForLoad(MakeRef<Paragraph>(doc).Get());
            row->AppendChildForLoad(cell.Get());
        }
        table->AppendChildForLoad(row.Get());
    }
    Body* body = doc->FirstSection()->Body();
    body->InsertBefore(table.Get(), body->LastChild());
    result.table = table.Get();
    return result;
}

void BM_FetchCellAttrForEveryCell(benchmark::State& state) {
    StyledTable s = Build();
    for (auto _ : state) {
        int64_t sum = 0;
        for (Row* row = s.table->FirstRow(); row; row = row->NextRow())
            for (Cell* cell = row->FirstCell(); cell; cell = cell->NextCell())
                sum += cell->FetchCellAttr(CellPr::kTopPadding).AsInt32();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kRows * kColumns);
}
BENCHMARK(BM_FetchCellAttrForEveryCell)->Unit(benchmark::kMillisecond);

void BM_RegularCellGrid(benchmark::State& state) {
    StyledTable s = Build();
    for (auto _ : state) {
        auto grid = MakeRef<CellerTable>(s.table, CellerTable::kStepEveryPosition);
        benchmark::DoNotOptimize(grid->ColumnCount());
    }
    state.SetItemsProcessed(state.iterations() * kRows * kColumns);
}
BENCHMARK(BM_RegularCellGrid)->Unit(benchmark::kMillisecond);

void BM_GridFromCellWidths(benchmark::State& state) {
    StyledTable s = Build();
    for (auto _ : state) {
        s.table->TablePr()->Remove(TablePr::kTableGrid);
        s.table->CellWidthsToTableGrid();
    }
    state.SetItemsProcessed(state.iterations() * kRows * kColumns);
}
BENCHMARK(BM_GridFromCellWidths)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Quiren::Tarnel::Tables

BENCHMARK_MAIN();
