// Lookups with a fallback on any map with `find` and `end` (the standard maps and ours).
#pragma once

namespace Quiren {

class DictionaryExtension {
public:
    DictionaryExtension() = delete;

    // The value under `key`, or a value-initialised one (null for references) when absent.
    template <typename Map, typename Key>
    static typename Map::mapped_type GetValueOrNull(const Map& map, const Key& key) {
        auto it = map.find(key);
        return it != map.end() ? it->second : typename Map::mapped_type{};
    }
    template <typename Map, typename Key, typename Value>
    static typename Map::mapped_type GetValueOrDefault(const Map& map, const Key& key,
                                                       const Value& defaultValue) {
        auto it = map.find(key);
        return it != map.end() ? it->second : typename Map::mapped_type(defaultValue);
    }
};

}  // namespace Quiren
