// The levels of a list definition, indexed by level number.
#pragma once

#include <cstdint>
#include <vector>

#include "base/core/Object.h"
#include "model/lists/ListEnums.h"
#include "model/lists/ListLevel.h"

namespace Quiren::Tarnel::Lists {

// Walks a snapshot of a list-model collection; changes to the collection do not disturb it.
template <typename T>
class SnapshotEnumerator {
public:
    explicit SnapshotEnumerator(std::vector<Ref<T>> items) : items_(std::move(items)) {}
    bool MoveNext() noexcept { return ++index_ < items_.size(); }
    [[nodiscard]] T* Current() const noexcept {
        return index_ < items_.size() ? items_[index_].Get() : nullptr;
    }

private:
    std::vector<Ref<T>> items_;
    size_t index_ = static_cast<size_t>(-1);
};

class ListLevelCollection : public Object {
public:
    // Empty.
    ListLevelCollection() = default;
    // GetExpectedLevelCount(type) default levels of `document`, level i numbered i.
    ListLevelCollection(DocumentBase* document, ListType type);

    [[nodiscard]] int32_t Count() const noexcept { return static_cast<int32_t>(levels_.size()); }
    // Outside 0..Count-1: ArgumentOutOfRangeException ("index").
    [[nodiscard]] ListLevel* Item(int32_t index) const;
    void SetItem(int32_t index, Ref<ListLevel> level);
    void Add(Ref<ListLevel> level) { levels_.push_back(std::move(level)); }
    void Clear() noexcept { levels_.clear(); }
    [[nodiscard]] auto begin() const noexcept { return levels_.begin(); }
    [[nodiscard]] auto end() const noexcept { return levels_.end(); }
    [[nodiscard]] SnapshotEnumerator<ListLevel> GetEnumerator() const {
        return SnapshotEnumerator<ListLevel>(levels_);
    }

    [[nodiscard]] Ref<ListLevelCollection> Clone(DocumentBase* document) const;
    // The smaller of the level number and the last index. A negative number reads as level 0.
    [[nodiscard]] int32_t CorrectLevel(int32_t levelNumber) const noexcept;
    // Null for an empty collection, else the level at CorrectLevel.
    [[nodiscard]] ListLevel* FetchListLevel(int32_t levelNumber) const noexcept;
    // Trims or extends to the count expected for `type`; returns the final count.
    int32_t FixUpLevelCount(ListType type, DocumentBase* document);
    // 1 for SingleLevel, 9 for the other kinds; InvalidOperationException "Unknown list type.".
    [[nodiscard]] static int32_t GetExpectedLevelCount(ListType type);

private:
    std::vector<Ref<ListLevel>> levels_;
};

}  // namespace Quiren::Tarnel::Lists
