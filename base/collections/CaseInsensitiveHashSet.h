// A set of strings compared without regard to case that remembers each member in the letter case
// in which it was first added. Null can be a member: it is stored under a fixed stand-in key, so a
// string equal to that key without regard to case counts as the same member as null.
#pragma once

#include <cstdint>
#include <span>

#include "base/collections/ChainedDictionary.h"
#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren::Collections {

class CaseInsensitiveHashSet : public Object {
public:
    using Map = StringToObjDictionary<String>;

    CaseInsensitiveHashSet() : map_(0, false) {}
    explicit CaseInsensitiveHashSet(int32_t capacity) : map_(capacity, false) {}
    // A set sized for the strings, which are then added in order.
    explicit CaseInsensitiveHashSet(std::span<const String> strings);

    // False when a member equal without regard to case is present (it keeps its letter case).
    bool Add(const String& value);
    [[nodiscard]] bool Contains(const String& value) const {
        return map_.ContainsKey(GetDictionaryKey(value));
    }
    [[nodiscard]] int32_t Count() const noexcept { return map_.Count(); }
    // The members as first added, in the map's enumeration order.
    [[nodiscard]] Map::ValueEnumeration::ViewEnumerator GetEnumerator() const {
        return map_.Values().GetEnumerator();
    }
    // The map key of a member: the string itself, or the stand-in key for null.
    [[nodiscard]] static String GetDictionaryKey(const String& value) noexcept {
        return value.IsNull() ? String(u"{62C5CE33-64E0-4EEC-9E16-1CA57A484BD2}") : value;
    }

private:
    Map map_;
};

}  // namespace Quiren::Collections
