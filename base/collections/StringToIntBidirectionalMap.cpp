#include "base/collections/StringToIntBidirectionalMap.h"

#include "base/collections/CollectionsInternal.h"

namespace Quiren::Collections {

void StringToIntBidirectionalMap::AddEntry(const String& key, int32_t value) {
    // Both directions are checked first, so a failed add leaves the two maps as they were.
    if (directMap_.ContainsKey(key) || indirectMap_.ContainsKey(value))
        throw InvalidOperationException(Detail::kDuplicateKeyMessage);
    directMap_.Add(key, value);
    indirectMap_.Add(value, key);
}

Ref<StringToIntBidirectionalMap> StringToIntBidirectionalMap::CreateImmortal(std::span<const Row> rows) {
    auto map = MakeRef<StringToIntBidirectionalMap>();
    for (const Row& row : rows)
        map->AddEntry(String::MakeImmortal(row.key), row.value);
    map->MakeImmortal();
    return map;
}

}  // namespace Quiren::Collections
