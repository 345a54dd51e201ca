// The grid a table's columns follow, as stored on the table node: key 5106 holds the calculated
// grid (column widths in twips and the state of the calculation), key 5107 the stored grid
// columns as read. Widths come from files, so sums and scaled copies are made in 64 bits and
// narrowed with a check.
#pragma once

#include <cstdint>

#include "base/collections/TypedList.h"
#include "base/core/Array.h"
#include "base/core/Object.h"
#include "model/formatting/IComplexAttr.h"

namespace Quiren::Tarnel::Tables {

class TableGridAttr final : public Object, public IComplexAttr {
public:
    static constexpr int32_t kNotCalculated = 0;
    static constexpr int32_t kFailed = 1;
    static constexpr int32_t kApplied = 2;

    // An empty grid, not calculated.
    TableGridAttr() : columns_(MakeRef<Collections::IntList>()) {}
    TableGridAttr(Ref<Collections::IntList> columns, int32_t state);

    [[nodiscard]] Collections::IntList* Columns() const noexcept { return columns_.Get(); }
    // A null list raises ArgumentNullException ("value").
    void SetColumns(Ref<Collections::IntList> value);
    [[nodiscard]] int32_t State() const noexcept { return state_; }
    void SetState(int32_t value) noexcept { state_ = value; }
    [[nodiscard]] static bool IsApplied(const TableGridAttr* grid) noexcept {
        return grid && grid->state_ == kApplied;
    }
    // Each width × 50; a product beyond 32 bits raises OverflowException.
    [[nodiscard]] Array<int32_t> ToLisArray() const;

    // IComplexAttr:
    bool IsInheritedComplexAttr() const override { return false; }
    Ref<Object> DeepCloneComplexAttr() const override;

private:
    Ref<Collections::IntList> columns_;
    int32_t state_ = kNotCalculated;
};

// The grid columns as a file stated them (key 5107): a copy of the list it is given.
class TableGridColumnsAttr final : public Object, public IComplexAttr {
public:
    // A null list raises ArgumentNullException ("columns").
    explicit TableGridColumnsAttr(const Collections::IntList* columns);

    [[nodiscard]] Collections::IntList* Columns() const noexcept { return columns_.Get(); }

    // IComplexAttr:
    bool IsInheritedComplexAttr() const override { return false; }
    Ref<Object> DeepCloneComplexAttr() const override {
        return MakeRef<TableGridColumnsAttr>(columns_.Get());
    }

private:
    Ref<Collections::IntList> columns_;
};

}  // namespace Quiren::Tarnel::Tables
