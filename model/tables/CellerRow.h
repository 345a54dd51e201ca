// One row of a table laid on its regular cell grid (see CellerTable): one CellerCell per grid
// column.
#pragma once

#include <cstdint>
#include <vector>

#include "base/core/Object.h"
#include "model/tables/CellerCell.h"

namespace Quiren::Tarnel::Tables {

class Row;

class CellerRow final : public Object {
public:
    explicit CellerRow(Row* row) noexcept : row_(row) {}

    [[nodiscard]] Row* RowNode() const noexcept { return row_; }
    [[nodiscard]] const std::vector<Ref<CellerCell>>& Cells() const noexcept { return cells_; }
    // Every cell continues a vertical merge from the row above (such rows are not written).
    [[nodiscard]] bool IsMerged() const noexcept { return isMerged_; }
    // The height (twips) of the fully merged rows that follow this one.
    [[nodiscard]] int32_t MergedRowsHeight() const noexcept { return mergedRowsHeight_; }
    // In the leading run of heading rows.
    [[nodiscard]] bool IsHeading() const noexcept { return isHeading_; }
    // The first row, or the first row after the heading rows, of a table that starts with some.
    [[nodiscard]] bool IsFirstInGroup() const noexcept { return isFirstInGroup_; }

    std::vector<Ref<CellerCell>>& MutableCells() noexcept { return cells_; }
    void SetIsMerged(bool value) noexcept { isMerged_ = value; }
    void SetMergedRowsHeight(int32_t value) noexcept { mergedRowsHeight_ = value; }
    void SetGroup(bool heading, bool firstInGroup) noexcept {
        isHeading_ = heading;
        isFirstInGroup_ = firstInGroup;
    }

private:
    Row* row_;  // not owned: the table outlives the grid while it is written
    std::vector<Ref<CellerCell>> cells_;
    bool isMerged_ = false;
    int32_t mergedRowsHeight_ = 0;
    bool isHeading_ = false;
    bool isFirstInGroup_ = false;
};

}  // namespace Quiren::Tarnel::Tables
