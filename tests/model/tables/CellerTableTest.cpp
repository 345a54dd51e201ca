#include "model/tables/CellerTable.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "model/tables/RowCollection.h"
#include "tests/model/tables/TableFixture.h"

namespace Quiren::Tarnel::Tables {
namespace {

// The grid positions a cursor visits in the first row: 'c' a cell, 'm' a covered slot, 'p' a pad.
std::string Walk(CellerTable& grid) {
    std::string visited;
    grid.GotoFirstRow();
    grid.GotoFirstCell();
    for (CellerCell* cell = grid.CurCell(); cell; grid.GotoNextCell(), cell = grid.CurCell())
        visited += cell->IsPad() ? 'p' : cell->IsMergedToPrevious() ? 'm' : 'c';
    return visited;
}

TEST(CellerTableTest, RaggedRowsGetPadsAndCoveredSlots) {
    auto doc = MakeRef<Document>();
    Table* table = AppendTable(doc.Get(), {{1000, 2000}, {1500, 1500}, {1000}});
    CellerTable every(table, CellerTable::kStepEveryPosition);
    EXPECT_EQ(every.ColumnCount(), 3);
    EXPECT_EQ(every.GetColumnWidth(1), 500);
    EXPECT_EQ(every.TableWidth(), 3000);
    EXPECT_THROW((void)every.GetColumnWidth(3), ArgumentOutOfRangeException);
    EXPECT_TRUE(every.HasPadCells());
    EXPECT_TRUE(every.HasRowWithoutMisalignedColumns());  // the one-cell row
    EXPECT_EQ(Walk(every), "ccm");
    CellerTable merged(table, 1);
    EXPECT_EQ(Walk(merged), "cc");
    // The short row ends in pads; its cell spans one column.
    const CellerRow& last = *every.Rows()[2];
    EXPECT_FALSE(last.Cells()[0]->IsPad());
    EXPECT_TRUE(last.Cells()[1]->IsPad());
    EXPECT_TRUE(last.Cells()[2]->IsPad());
    EXPECT_EQ(every.Rows()[0]->Cells()[1]->ColSpan(), 2);
    every.GotoFirstRow();
    for (int32_t i = 0; i < 3; ++i)
        every.GotoNextRow();
    EXPECT_EQ(every.CurRow(), nullptr);
    EXPECT_EQ(every.CurCell(), nullptr);
}

TEST(CellerTableTest, VerticalMergesGiveRowSpans) {
    auto doc = MakeRef<Document>();
    Table* table = AppendTable(doc.Get(), {{1000, 1000}, {1000, 1000}, {1000, 1000}});
    table->GetCell(0, 0)->CellPr()->SetVerticalMerge(CellMerge::First);
    table->GetCell(0, 1)->CellPr()->SetVerticalMerge(CellMerge::Previous);
    CellerTable grid(table, 2);
    EXPECT_EQ(grid.Rows()[0]->Cells()[0]->RowSpan(), 2);
    EXPECT_EQ(grid.Rows()[0]->Cells()[1]->RowSpan(), 1);
    EXPECT_FALSE(grid.Rows()[1]->IsMerged());
    EXPECT_TRUE(grid.HasRowWithoutMisalignedColumns());
    // A row whose every cell continues a merge is fully merged.
    table->GetCell(1, 0)->CellPr()->SetVerticalMerge(CellMerge::First);
    table->GetCell(1, 1)->CellPr()->SetVerticalMerge(CellMerge::Previous);
    table->Rows()->Item(1)->TablePr()->SetHeight(300);
    CellerTable full(table, 2);
    EXPECT_TRUE(full.Rows()[1]->IsMerged());
    EXPECT_EQ(full.Rows()[0]->Cells()[0]->RowSpan(), 2);
    EXPECT_EQ(full.Rows()[0]->Cells()[0]->UnmergedRowSpan(), 1);
    EXPECT_EQ(full.Rows()[0]->MergedRowsHeight(), 300);
    EXPECT_EQ(full.Rows()[1]->Cells()[0]->CellPr()->VerticalMerge(), CellMerge::Previous);
}

TEST(CellerTableTest, HeadingGroupsAndTheGridLimit) {
    auto doc = MakeRef<Document>();
    Table* table = AppendTable(doc.Get(), 3, 1);
    table->FirstRow()->TablePr()->SetHeadingFormat(true);
    CellerTable grid(table, 0);
    EXPECT_TRUE(grid.Rows()[0]->IsHeading());
    EXPECT_TRUE(grid.Rows()[0]->IsFirstInGroup());
    EXPECT_FALSE(grid.Rows()[1]->IsHeading());
    EXPECT_TRUE(grid.Rows()[1]->IsFirstInGroup());
    EXPECT_FALSE(grid.Rows()[2]->IsFirstInGroup());
    EXPECT_THROW(CellerTable(nullptr, 0), ArgumentNullException);
    // Rows × columns one past the limit: 4097 rows, each a twip wider, make 4097 columns.
    static_assert(Table::kMaxGridPositions == 4096 * 4096);
    std::vector<std::vector<int32_t>> ragged;
    for (int32_t i = 1; i <= 4097; ++i)
        ragged.push_back({i});
    Table* wide = AppendTable(doc.Get(), ragged);
    EXPECT_THROW(CellerTable(wide, 0), InvalidOperationException);
}

}  // namespace
}  // namespace Quiren::Tarnel::Tables
