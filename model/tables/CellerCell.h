// One grid position of a table laid on its regular cell grid (see CellerTable): a cell, a slot a
// cell to its left covers, or a pad before the first or after the last cell of a row.
#pragma once

#include <cstdint>

#include "base/core/Object.h"
#include "model/tables/properties/CellPr.h"

namespace Quiren::Tarnel::Tables {

class Cell;

class CellerCell final : public Object {
public:
    CellerCell(Cell* cell, Ref<Tables::CellPr> cellPr, bool isPad, bool isCovered)
        : cell_(cell), cellPr_(std::move(cellPr)), isPad_(isPad), isCovered_(isCovered) {}

    // The cell (also for a covered slot, the cell covering it); null for a pad.
    [[nodiscard]] Cell* CellNode() const noexcept { return cell_; }
    [[nodiscard]] bool IsPad() const noexcept { return isPad_; }
    // A slot covered by the cell to its left, or a cell merged into the previous one.
    [[nodiscard]] bool IsMergedToPrevious() const noexcept { return isCovered_; }
    // The borders and paddings to export, with the cell's own formatting.
    [[nodiscard]] Tables::CellPr* CellPr() const noexcept { return cellPr_.Get(); }
    [[nodiscard]] int32_t ColSpan() const noexcept { return colSpan_; }
    [[nodiscard]] int32_t RowSpan() const noexcept { return rowSpan_; }
    // The rows spanned, without the fully merged ones.
    [[nodiscard]] int32_t UnmergedRowSpan() const noexcept { return unmergedRowSpan_; }
    // The cell's border of a side (3110-3140), or null.
    [[nodiscard]] Border* GetEffectiveBorder(int32_t key) const { return cellPr_->GetBorder(key); }

    void SetColSpan(int32_t value) noexcept { colSpan_ = value; }
    void SetRowSpans(int32_t rowSpan, int32_t unmerged) noexcept {
        rowSpan_ = rowSpan;
        unmergedRowSpan_ = unmerged;
    }

private:
    Cell* cell_;  // not owned: the table outlives the grid while it is written
    Ref<Tables::CellPr> cellPr_;
    bool isPad_;
    bool isCovered_;
    int32_t colSpan_ = 1;
    int32_t rowSpan_ = 1;
    int32_t unmergedRowSpan_ = 1;
};

}  // namespace Quiren::Tarnel::Tables
