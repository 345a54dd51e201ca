#include "base/collections/CaseInsensitiveHashSet.h"

namespace Quiren::Collections {

CaseInsensitiveHashSet::CaseInsensitiveHashSet(std::span<const String> strings)
    : map_(static_cast<int32_t>(strings.size()), false) {
    for (const String& s : strings)
        Add(s);
}

bool CaseInsensitiveHashSet::Add(const String& value) {
    String key = GetDictionaryKey(value);
    if (map_.ContainsKey(key))
        return false;
    map_.Add(key, value);
    return true;
}

}  // namespace Quiren::Collections
