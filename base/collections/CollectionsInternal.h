// Helpers shared by the collection classes of this folder; not part of their public surface.
#pragma once

#include <cstdint>
#include <limits>

#include "base/core/Exceptions.h"

namespace Quiren::Collections::Detail {

// Binary search over the sorted run keys[0 .. count-1]: the position of `value`, or the bitwise
// complement of its insertion point. With equal keys any of their positions may be returned.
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
