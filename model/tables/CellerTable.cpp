#include "model/tables/CellerTable.h"

#include <algorithm>
#include <limits>

#include "base/core/Exceptions.h"
#include "model/tables/Cell.h"
#include "model/tables/Row.h"
#include "model/tables/Table.h"
#include "model/tables/TablesInternal.h"
#include "model/tables/properties/PreferredWidth.h"

namespace Quiren::Tarnel::Tables {

namespace {

bool ContinuesVerticalMerge(const CellerCell& cell) {
    return !cell.IsPad() && !cell.IsMergedToPrevious() &&
           cell.CellNode()->CellPr()->VerticalMerge() == CellMerge::Previous;
}

}  // namespace

CellerTable::CellerTable(Table* table, int32_t flags) : flags_(flags) {
    if (!table)
        throw ArgumentNullException(u"table");
    Build(*table);
    SetRowSpans();
}

void CellerTable::Build(Table& table) {
    const CellEdges grid = CellEdges::Collect(table, true);
    const std::vector<int64_t>& all = grid.All;
    const auto columns = static_cast<int64_t>(grid.ColumnCount());
    if (columns * static_cast<int64_t>(grid.Rows.size()) > Table::kMaxGridPositions)
        throw InvalidOperationException(u"The table has too many grid positions.");
    for (int64_t i = 0; i < columns; ++i)
        columnWidths_.push_back(ClampToInt32(all[i + 1] - all[i]));
    tableWidth_ = all.empty() ? 0 : ClampToInt32(all.back() - all.front());
    const auto columnOf = [&](int64_t edge) { return grid.ColumnOf(edge); };
    size_t rowIndex = 0;
    bool headingRun = true;
    const bool startsWithHeading = table.FirstRow() && table.FirstRow()->TablePr()->HeadingFormat();
    for (Row* row = table.FirstRow(); row; row = row->NextRow(), ++rowIndex) {
        auto gridRow = MakeRef<CellerRow>(row);
        const bool heading = headingRun && row->TablePr()->HeadingFormat();
        gridRow->SetGroup(heading, startsWithHeading && (rowIndex == 0 || (headingRun && !heading)));
        headingRun = heading;
        std::vector<Ref<CellerCell>>& slots = gridRow->MutableCells();
        const std::vector<int64_t>& edges = grid.Rows[rowIndex];
        const auto pad = [&] {
            slots.push_back(MakeRef<CellerCell>(nullptr, CellPr::Create(), true, false));
            hasPadCells_ = true;
        };
        for (size_t c = 0; c < columnOf(edges.front()); ++c)
            pad();
        bool aligned = row->FirstCell() != nullptr;
        size_t edge = 0;
        for (Cell* cell = row->FirstCell(); cell; cell = cell->NextCell(), ++edge) {
            const size_t span = columnOf(edges[edge + 1]) - columnOf(edges[edge]);
            aligned = aligned && span == 1;
            Ref<CellPr> pr = cell->GetExpandedCellPr(false);
            const bool mergedInModel = pr->HorizontalMerge() == CellMerge::Previous;
            auto gridCell = MakeRef<CellerCell>(cell, pr, false, mergedInModel);
            gridCell->SetColSpan(static_cast<int32_t>(span));
            slots.push_back(gridCell);
            for (size_t covered = 1; covered < span; ++covered)
                slots.push_back(MakeRef<CellerCell>(cell, pr, false, true));
        }
        while (slots.size() < static_cast<size_t>(columns))
            pad();
        hasAlignedRow_ = hasAlignedRow_ || aligned;
        rows_.push_back(std::move(gridRow));
    }
}

void CellerTable::SetRowSpans() {
    for (const Ref<CellerRow>& row : rows_) {
        bool merged = false;
        for (const Ref<CellerCell>& cell : row->Cells()) {
            if (cell->IsPad() || cell->IsMergedToPrevious())
                continue;
            merged = ContinuesVerticalMerge(*cell);
            if (!merged)
                break;
        }
        row->SetIsMerged(merged);
    }
    // Bottom up: the spans below each column, counted with and without fully merged rows.
    const size_t columns = columnWidths_.size();
    std::vector<int32_t> below(columns, 0);
    std::vector<int32_t> belowUnmerged(columns, 0);
    int32_t mergedHeight = 0;
    for (auto it = rows_.rbegin(); it != rows_.rend(); ++it) {
        CellerRow& row = **it;
        row.SetMergedRowsHeight(mergedHeight);
        const int32_t height = row.RowNode()->TablePr()->Height();
        mergedHeight = row.IsMerged() ? ClampToInt32(static_cast<int64_t>(mergedHeight) + height) : 0;
        for (size_t c = 0; c < columns && c < row.Cells().size(); ++c) {
            CellerCell& cell = *row.Cells()[c];
            cell.SetRowSpans(1 + below[c], 1 + belowUnmerged[c]);
            if (ContinuesVerticalMerge(cell)) {
                ++below[c];
                belowUnmerged[c] += row.IsMerged() ? 0 : 1;
            } else {
                below[c] = 0;
                belowUnmerged[c] = 0;
            }
        }
    }
}

int32_t CellerTable::GetColumnWidth(int32_t index) const {
    if (index < 0 || index >= ColumnCount())
        throw ArgumentOutOfRangeException(u"index");
    return columnWidths_[static_cast<size_t>(index)];
}

Array<int32_t> CellerTable::GetColumnWidths() const {
    return Array<int32_t>(std::span<const int32_t>(columnWidths_));
}

void CellerTable::GotoFirstRow() noexcept {
    rowCursor_ = 0;
    cellCursor_ = 0;
}

void CellerTable::GotoNextRow() noexcept {
    if (rowCursor_ < rows_.size())
        ++rowCursor_;
    cellCursor_ = 0;
}

CellerRow* CellerTable::CurRow() const noexcept {
    return rowCursor_ < rows_.size() ? rows_[rowCursor_].Get() : nullptr;
}

void CellerTable::GotoFirstCell() noexcept {
    cellCursor_ = 0;
}

void CellerTable::GotoNextCell() noexcept {
    const CellerRow* row = CurRow();
    if (!row || cellCursor_ >= row->Cells().size())
        return;
    ++cellCursor_;
    if ((flags_ & kStepEveryPosition) == 0)
        SkipMerged();
}

void CellerTable::SkipMerged() noexcept {
    const CellerRow* row = CurRow();
    while (cellCursor_ < row->Cells().size() && row->Cells()[cellCursor_]->IsMergedToPrevious())
        ++cellCursor_;
}

CellerCell* CellerTable::CurCell() const noexcept {
    const CellerRow* row = CurRow();
    return row && cellCursor_ < row->Cells().size() ? row->Cells()[cellCursor_].Get() : nullptr;
}

}  // namespace Quiren::Tarnel::Tables
