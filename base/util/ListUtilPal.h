// List operations that depend on platform services (culture ordering) or on the list type.
#pragma once

#include <cstdint>
#include <vector>

#include "base/core/String.h"

namespace Quiren {

class ListUtilPal {
public:
    ListUtilPal() = delete;

    // Sorts by the default culture ordering, in which hyphens and apostrophes are nearly ignored
    // ("co-op" sorts with "coop"); null first. Not stable.
    static void Sort(std::vector<String>& list);
    // Raises the capacity to exactly `capacity` when it is below; never shrinks.
    template <typename List>
    static void EnsureCapacity(List& list, int32_t capacity) {
        if (capacity > 0 && list.capacity() < static_cast<size_t>(capacity))
            list.reserve(static_cast<size_t>(capacity));
    }
    // The default culture ordering used by `Sort`.
    static int32_t CompareDefault(const String& a, const String& b) noexcept;
};

}  // namespace Quiren
