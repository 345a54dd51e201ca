#include "base/platform/DocumentInfo.h"

#include <algorithm>

#include "base/core/Exceptions.h"

namespace Quiren::Common {

std::pair<size_t, bool> CustomPropertyMap::Find(const String& name) const {
    auto it =
        std::lower_bound(entries_.begin(), entries_.end(), name, [](const auto& entry, const String& key) {
            return String::CompareOrdinalIgnoreCase(entry.first, key) < 0;
        });
    bool found = it != entries_.end() && String::CompareOrdinalIgnoreCase(it->first, name) == 0;
    return {static_cast<size_t>(it - entries_.begin()), found};
}

void CustomPropertyMap::Add(const String& name, Ref<Object> value) {
    if (name.IsNull())
        throw ArgumentNullException(u"key");
    auto [at, found] = Find(name);
    if (found)
        throw ArgumentException(u"An entry with the same key already exists.", u"key");
    entries_.emplace(entries_.begin() + static_cast<std::ptrdiff_t>(at), name, std::move(value));
}

Object* CustomPropertyMap::Get(const String& name) const {
    auto [at, found] = Find(name);
    return found ? entries_[at].second.Get() : nullptr;
}

}  // namespace Quiren::Common
