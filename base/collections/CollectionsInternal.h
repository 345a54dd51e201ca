// Helpers shared by the collection classes of this folder; not part of their public surface.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "base/core/Exceptions.h"

namespace Quiren::Collections::Detail {

// The text of the hash maps' duplicate-key error.
inline constexpr char16_t kDuplicateKeyMessage[] = u"A value with the specified key has already been added.";

// Binary search over the positions low .. low + count - 1 of a sorted run: `order(i)` answers the
// order of the element at i against the value sought (negative, zero, positive). The result is the
// position of an equal element, or the bitwise complement of the insertion point. With equal
// elements any of their positions may be returned.
template <typename Order>
[[nodiscard]] inline int32_t BinarySearchBy(int32_t low, int32_t count, Order&& order) {
    int32_t high = low + count - 1;
    while (low <= high) {
        int32_t middle =
            static_cast<int32_t>((static_cast<uint32_t>(low) + static_cast<uint32_t>(high)) >> 1);
        int32_t c = order(middle);
        if (c == 0)
            return middle;
        if (c < 0)
            low = middle + 1;
        else
            high = middle - 1;
    }
    return ~low;
}

// The same over plain keys compared with < and ==, written out for the hot lookups.
template <typename K>
[[nodiscard]] inline int32_t BinarySearchRun(const K* keys, int32_t low, int32_t count, K value) noexcept {
    int32_t high = low + count - 1;
    while (low <= high) {
        int32_t middle =
            static_cast<int32_t>((static_cast<uint32_t>(low) + static_cast<uint32_t>(high)) >> 1);
        K key = keys[middle];
        if (key == value)
            return middle;
        if (key < value)
            low = middle + 1;
        else
            high = middle - 1;
    }
    return ~low;
}

// Opens position `index` in the parallel runs keys[0 .. count) and values[0 .. count) (which have
// room for one more) and stores the pair there.
template <typename K, typename V>
inline void InsertPair(K* keys, V* values, int32_t count, int32_t index, K key, V&& value) {
    std::copy_backward(keys + index, keys + count, keys + count + 1);
    std::move_backward(values + index, values + count, values + count + 1);
    keys[index] = key;
    values[index] = std::move(value);
}

// The doubling growth rule shared by the array-backed collections: twice the current capacity, or
// `first` when it is 0, raised to `required` when still smaller. Growth past the largest 32-bit
// length raises the out-of-memory error instead of wrapping.
[[nodiscard]] inline int32_t GrownCapacity(int32_t capacity, int32_t required, int32_t first) {
    if (required < 0)
        throw OutOfMemoryException();
    int64_t grown = capacity == 0 ? first : int64_t{capacity} * 2;
    if (grown > std::numeric_limits<int32_t>::max())
        grown = std::numeric_limits<int32_t>::max();
    return grown < required ? required : static_cast<int32_t>(grown);
}

}  // namespace Quiren::Collections::Detail
