// A set of values under the value type's own equality and hash (ordinal for strings, `Equals` and
// `GetHashCode` for objects). It is a chained map of members to a placeholder, so it enumerates in
// insertion order except that a member added after removals takes the place of the most recently
// removed one. A null member raises the argument-null error naming "key".
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

#include "base/collections/ChainedDictionary.h"
#include "base/core/Object.h"

namespace Quiren::Collections::Generic {

template <typename T>
class HashSetGeneric : public Object {
public:
    using Map = ChainedDictionary<T, uint8_t>;

    HashSetGeneric() noexcept = default;
    explicit HashSetGeneric(std::span<const T> values) {
        for (const T& v : values)
            Add(v);
    }
    HashSetGeneric(std::initializer_list<T> values)
        : HashSetGeneric(std::span<const T>(values.begin(), values.size())) {}

    // False when present.
    bool Add(const T& value) {
        if (map_.ContainsKey(value))
            return false;
        map_.Add(value, 1);
        return true;
    }
    bool Remove(const T& value) { return map_.Remove(value); }
    [[nodiscard]] bool Contains(const T& value) const { return map_.ContainsKey(value); }
    void Clear() { map_.Clear(); }
    [[nodiscard]] int32_t Count() const noexcept { return map_.Count(); }
    [[nodiscard]] typename Map::KeyEnumeration::ViewEnumerator GetEnumerator() const {
        return map_.Keys().GetEnumerator();
    }

private:
    Map map_;
};

}  // namespace Quiren::Collections::Generic
