#include "base/collections/Plcf.h"

#include <limits>

#include "base/core/Exceptions.h"

namespace Quiren::Collections {

namespace {
constexpr int32_t kInitialPositions = 16;
constexpr int32_t kNotFound = std::numeric_limits<int32_t>::max();
}  // namespace

Plcf::Plcf() : positions_(kInitialPositions) {}

int32_t Plcf::EndPosition() const noexcept {
    int32_t count = positions_.Count();
    return count == 0 ? 0 : positions_.Span()[count - 1];
}

int32_t Plcf::Add(int32_t start, int32_t end, Ref<Object> item) {
    if (positions_.Count() == 0)
        positions_.Add(start);
    return Add(end, std::move(item));
}

int32_t Plcf::Add(int32_t position, Ref<Object> item) {
    items_.reserve(items_.size() + 1);  // so that adding the item cannot fail after the position
    positions_.Add(position);
    items_.push_back(std::move(item));
    return ItemCount() - 1;
}

void Plcf::RemoveAt(int32_t index) {
    (void)positions_.Item(index);
    CheckItemIndex(index);
    positions_.RemoveAt(index);
    items_.erase(items_.begin() + index);
}

void Plcf::Clear() {
    positions_.Clear();
    items_.clear();
}

const Ref<Object>& Plcf::GetItem(int32_t index) const {
    CheckItemIndex(index);
    return items_[static_cast<size_t>(index)];
}

void Plcf::CheckItemIndex(int32_t index) const {
    if (index < 0 || index >= ItemCount())
        throw ArgumentOutOfRangeException(u"index");
}

int32_t Plcf::BinarySearch(int32_t position, bool exact) const noexcept {
    auto positions = positions_.Span();
    int32_t low = 0;
    int32_t high = positions_.Count() - 2;
    while (low <= high) {
        int32_t middle = low + (high - low) / 2;
        int32_t start = positions[middle];
        int32_t end = positions[middle + 1];
        if (position < start) {
            high = middle - 1;
        } else if (position >= end) {
            low = middle + 1;
        } else {
            if (position == start || !exact)
                return middle;
            return ~low;
        }
    }
    return ~low;
}

int32_t Plcf::FetchIndexOfRange(int32_t position) const {
    int32_t index = BinarySearch(position, false);
    if (index >= 0)
        return index;
    if (PositionCount() < 2)
        throw InvalidOperationException(u"Cannot find an entry for the specified position in the PLCF.");
    return PositionCount() - 2;
}

PlcfIndexAndPosition Plcf::GetIndexAndPositionNoLessThan(int32_t position) const {
    auto positions = positions_.Span();
    for (int32_t i = 0; i < positions_.Count(); ++i)
        if (positions[i] >= position)
            return PlcfIndexAndPosition(this, i, positions[i]);
    return PlcfIndexAndPosition(this, kNotFound, kNotFound);
}

void PlcfIndexAndPosition::MoveNext() {
    // The cursor at its end sits at the largest index; asking for the next one fails the check.
    int32_t next = index_ < std::numeric_limits<int32_t>::max() ? index_ + 1 : index_;
    position_ = table_->GetPosition(next);
    index_ = next;
}

}  // namespace Quiren::Collections
