// A table laid on a regular grid for writers of formats whose tables are plain grids (markup,
// e-books, ODF): the grid columns are the union of every row's cell edges; each row gets one
// CellerCell per column. A cell sits at the column of its left edge and spans the columns its
// width covers (the covered slots are placeholders merged into it); slots before a row's first
// cell and after its last are pads. Vertical merges give row spans.
//
// Widths come from files: edges are summed in 64 bits, and a table whose rows × columns exceed
// Table::kMaxGridPositions is refused with InvalidOperationException, as its grid would grow
// quadratically.
#pragma once

#include <cstdint>
#include <vector>

#include "base/core/Array.h"
#include "base/core/Object.h"
#include "model/tables/CellerRow.h"

namespace Quiren::Tarnel::Tables {

class Table;

class CellerTable final : public Object {
public:
    // GotoNextCell steps one grid position; without it, slots merged into the previous cell are
    // passed over. Other flag bits are accepted and ignored.
    static constexpr int32_t kStepEveryPosition = 2;

    // A null table raises ArgumentNullException ("table").
    CellerTable(Table* table, int32_t flags);

    [[nodiscard]] int32_t ColumnCount() const noexcept { return static_cast<int32_t>(columnWidths_.size()); }
    // Twips; a column outside raises ArgumentOutOfRangeException ("index").
    [[nodiscard]] int32_t GetColumnWidth(int32_t index) const;
    [[nodiscard]] Array<int32_t> GetColumnWidths() const;
    [[nodiscard]] int32_t TableWidth() const noexcept { return tableWidth_; }
    [[nodiscard]] bool HasPadCells() const noexcept { return hasPadCells_; }
    // Some row has every cell spanning exactly one column.
    [[nodiscard]] bool HasRowWithoutMisalignedColumns() const noexcept { return hasAlignedRow_; }
    [[nodiscard]] const std::vector<Ref<CellerRow>>& Rows() const noexcept { return rows_; }

    // Cursors; CurRow and CurCell are null past the end.
    void GotoFirstRow() noexcept;
    void GotoNextRow() noexcept;
    [[nodiscard]] CellerRow* CurRow() const noexcept;
    void GotoFirstCell() noexcept;
    void GotoNextCell() noexcept;
    [[nodiscard]] CellerCell* CurCell() const noexcept;

private:
    void Build(Table& table);
    void SetRowSpans();
    void SkipMerged() noexcept;

    int32_t flags_ = 0;
    std::vector<int32_t> columnWidths_;
    int32_t tableWidth_ = 0;
    bool hasPadCells_ = false;
    bool hasAlignedRow_ = false;
    std::vector<Ref<CellerRow>> rows_;
    size_t rowCursor_ = 0;
    size_t cellCursor_ = 0;
};

}  // namespace Quiren::Tarnel::Tables
