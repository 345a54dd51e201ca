// Integer codes both ways: a direct map (key to value) and a reverse map (value to key), filled
// once and read many times. Lookups without a default answer -2147483648 for a miss; lookups with a
// default follow `BidirectionalMapUtil`. Replacing an entry leaves the reverse entry of the old
// value in place.
#pragma once

#include <cstdint>

#include "base/collections/BidirectionalMapUtil.h"
#include "base/collections/ChainedDictionary.h"
#include "base/core/Object.h"

namespace Quiren::Collections {

class IntToIntBidirectionalMap : public Object {
public:
    // Adds (key, value) and (value, key). A key already in the direct map, or a value already in
    // the reverse map, raises "A value with the specified key has already been added." and changes
    // neither map.
    void AddEntry(int32_t key, int32_t value);
    // Sets both directions (replacing without removing the old value's reverse entry).
    void SetItem(int32_t key, int32_t value) {
        directMap_.SetItem(key, value);
        indirectMap_.SetItem(value, key);
    }
    [[nodiscard]] int32_t Item(int32_t key) const { return TryGetValueDirect(key); }
    [[nodiscard]] int32_t TryGetValueDirect(int32_t key) const { return TryGetValue(directMap_, key); }
    [[nodiscard]] int32_t TryGetValueIndirect(int32_t value) const {
        return TryGetValue(indirectMap_, value);
    }
    [[nodiscard]] int32_t GetValueDirect(int32_t key, int32_t defaultValue) const {
        return GetValue(directMap_, key, defaultValue);
    }
    [[nodiscard]] int32_t GetValueIndirect(int32_t value, int32_t defaultValue) const {
        return GetValue(indirectMap_, value, defaultValue);
    }

    // -2147483648 for the key -2147483648 (without consulting the map), else the map's answer.
    [[nodiscard]] static int32_t TryGetValue(const IntToIntDictionary& map, int32_t key) {
        return key == BidirectionalMapUtil::kNullSubstitute ? key : map.Item(key);
    }
    [[nodiscard]] static int32_t GetValue(const IntToIntDictionary& map, int32_t key, int32_t defaultValue) {
        return BidirectionalMapUtil::ValidateValue(TryGetValue(map, key), defaultValue);
    }

private:
    IntToIntDictionary directMap_;
    IntToIntDictionary indirectMap_;
};

}  // namespace Quiren::Collections
