// Helpers on lists (vector-like containers): sorting, capacity, element-wise equality, appending
// from an untyped sequence.
#pragma once

#include <cstdint>
#include <vector>

#include "base/core/Exceptions.h"
#include "base/core/Object.h"
#include "base/core/String.h"
#include "base/util/ListUtilPal.h"

namespace Quiren {

class ListUtil {
public:
    ListUtil() = delete;

    static void Sort(std::vector<String>& list) { ListUtilPal::Sort(list); }
    template <typename List>
    static void EnsureCapacity(List& list, int32_t capacity) {
        ListUtilPal::EnsureCapacity(list, capacity);
    }

    // Equal counts and equal elements at every index: two nulls are equal, a null and a non-null
    // are not, otherwise the first element's own `Equals`.
    template <typename T>
    static bool CheckAreEquals(const std::vector<Ref<T>>& a, const std::vector<Ref<T>>& b) {
        if (a.size() != b.size())
            return false;
        for (size_t i = 0; i < a.size(); ++i) {
            if (!a[i] || !b[i]) {
                if (a[i] || b[i])
                    return false;
                continue;
            }
            if (!a[i]->Equals(b[i].Get()))
                return false;
        }
        return true;
    }
    template <typename T>
    static bool CheckAreEquals(const std::vector<T>& a, const std::vector<T>& b) {
        return a == b;
    }

    // Appends every element of an untyped sequence, in order, converted to T. An element that is
    // not a T raises the invalid-cast error after the earlier ones were added; nulls are added.
    template <typename T, typename Sequence>
    static void AddRange(std::vector<Ref<T>>& list, const Sequence& items) {
        for (const Ref<Object>& item : items) {
            Ref<T> typed = DynamicCast<T>(item);
            if (item && !typed)
                throw InvalidCastException();
            list.push_back(std::move(typed));
        }
    }
};

}  // namespace Quiren
