// A position table: a sorted array of n + 1 positions that cut a text (or a file) into n ranges,
// with one item per range; item i covers positions[i] (inclusive) to positions[i + 1] (exclusive).
// Equal neighbouring positions make empty ranges, which never contain a position. While a table is
// being built the two counts may differ; the class never checks their relation.
//
// Errors: position indexes are checked like `IntList`'s (argument-out-of-range naming "index"),
// item indexes too; `FetchIndexOfRange` on a table with fewer than two positions raises the
// invalid-operation error "Cannot find an entry for the specified position in the PLCF.". The other
// searches answer negative numbers when they find nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "base/collections/TypedList.h"
#include "base/core/Object.h"

namespace Quiren::Collections {

class PlcfIndexAndPosition;

class Plcf : public Object {
public:
    Plcf();

    [[nodiscard]] int32_t PositionCount() const noexcept { return positions_.Count(); }
    [[nodiscard]] int32_t ItemCount() const noexcept { return static_cast<int32_t>(items_.size()); }
    // Position 0; an empty table fails the index check.
    [[nodiscard]] int32_t StartPosition() const { return positions_.Item(0); }
    // The last position, or 0 without positions.
    [[nodiscard]] int32_t EndPosition() const noexcept;
    // Replaces the last position; an empty table fails the index check.
    void SetEndPosition(int32_t value) { positions_.SetItem(positions_.Count() - 1, value); }

    // Adds `start` first when the table has no position yet (otherwise it is ignored: a range
    // begins where the previous one ends), then as `Add(end, item)`.
    int32_t Add(int32_t start, int32_t end, Ref<Object> item);
    // Appends a position and an item; answers the item's index.
    int32_t Add(int32_t position, Ref<Object> item);
    // Appends a position only.
    void Add(int32_t position) { positions_.Add(position); }
    // Removes position `index` and item `index`: the previous range now runs to the end of the
    // removed one.
    void RemoveAt(int32_t index);
    void Clear();

    [[nodiscard]] int32_t GetPosition(int32_t index) const { return positions_.Item(index); }
    void SetPosition(int32_t index, int32_t position) { positions_.SetItem(index, position); }
    [[nodiscard]] const Ref<Object>& GetItem(int32_t index) const;
    // At least two positions and the first not negative.
    [[nodiscard]] bool IsValid() const noexcept { return PositionCount() >= 2 && positions_[0] >= 0; }

    // The item whose range starts exactly at the position, else a negative number.
    [[nodiscard]] int32_t GetIndexOfPosition(int32_t position) const noexcept {
        return BinarySearch(position, true);
    }
    // The item whose range contains the position; a position outside every range gives the last
    // range (see the class comment for a table without ranges).
    [[nodiscard]] int32_t FetchIndexOfRange(int32_t position) const;
    // The index of a position equal to it, or the complement of its insertion point.
    [[nodiscard]] int32_t GetIndexOfAnyPosition(int32_t position) const {
        return positions_.BinarySearch(position);
    }
    // A cursor at the first position not below the given one (a linear scan), or at index and
    // position 2147483647 when every position is smaller.
    [[nodiscard]] PlcfIndexAndPosition GetIndexAndPositionNoLessThan(int32_t position) const;

    // Object: the positions, in decimal separated by single spaces.
    String ToString() const override { return positions_.ToString(); }

private:
    int32_t BinarySearch(int32_t position, bool exact) const noexcept;
    void CheckItemIndex(int32_t index) const;

    IntList positions_;
    std::vector<Ref<Object>> items_;
};

// A cursor over a table's positions that moves forward only. It borrows the table.
class PlcfIndexAndPosition {
public:
    PlcfIndexAndPosition(const Plcf* table, int32_t index, int32_t position) noexcept
        : table_(table), index_(index), position_(position) {}

    [[nodiscard]] int32_t Index() const noexcept { return index_; }
    [[nodiscard]] int32_t Position() const noexcept { return position_; }
    // Steps to the next position; past the last one it fails the index check and stays.
    void MoveNext();
    // True when the index is not below the table's item count.
    [[nodiscard]] bool IsEof() const noexcept { return index_ >= table_->ItemCount(); }

private:
    const Plcf* table_;  // borrowed
    int32_t index_;
    int32_t position_;
};

}  // namespace Quiren::Collections
