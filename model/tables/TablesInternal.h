// Helpers shared by the grid code of the table model.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace Quiren::Tarnel::Tables {

class Table;

inline int32_t ClampToInt32(int64_t value) noexcept {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The cell edges of every row (64-bit sums: widths come from files) and their sorted union. A
// cell without a positive width still takes a twip, so that it keeps a grid column of its own.
struct CellEdges {
    std::vector<std::vector<int64_t>> Rows;
    std::vector<int64_t> All;

    // Rows start at their fixed width before; with `indentOrigin`, at their indent otherwise.
    static CellEdges Collect(const Table& table, bool indentOrigin);
    // The grid column an edge of a row starts.
    [[nodiscard]] size_t ColumnOf(int64_t edge) const noexcept {
        return static_cast<size_t>(std::lower_bound(All.begin(), All.end(), edge) - All.begin());
    }
    [[nodiscard]] size_t ColumnCount() const noexcept { return All.empty() ? 0 : All.size() - 1; }
};

}  // namespace Quiren::Tarnel::Tables
