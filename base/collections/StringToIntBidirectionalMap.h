// Token strings and integers both ways, case-sensitive or not in the string direction. The reverse
// lookup answers the key as it was added. Lookups without a default answer -2147483648 or null for
// a miss; lookups with a default follow `BidirectionalMapUtil`.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "base/collections/BidirectionalMapUtil.h"
#include "base/collections/ChainedDictionary.h"
#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren::Collections {

class StringToIntBidirectionalMap : public Object {
public:
    StringToIntBidirectionalMap() : StringToIntBidirectionalMap(true) {}
    explicit StringToIntBidirectionalMap(bool caseSensitive) : directMap_(caseSensitive) {}

    struct Row {
        std::u16string_view key;
        int32_t value;
    };
    // A process-wide, case-sensitive table filled from the rows: the map and its keys are immortal,
    // so any thread may read it once it is built. Repeated keys or values raise as `AddEntry` does.
    [[nodiscard]] static Ref<StringToIntBidirectionalMap> CreateImmortal(std::span<const Row> rows);

    // Adds (key, value) and (value, key). A null key raises the argument-null error naming "key";
    // a key or a value already present raises "A value with the specified key has already been
    // added."; either way neither map changes.
    void AddEntry(const String& key, int32_t value);
    void AddEntry(int32_t value, const String& key) { AddEntry(key, value); }

    // -2147483648 for a null or absent key.
    [[nodiscard]] int32_t TryGetValue(const String& key) const {
        return key.IsNull() ? BidirectionalMapUtil::kNullSubstitute : directMap_.Item(key);
    }
    [[nodiscard]] int32_t GetValue(const String& key,
                                   int32_t defaultValue = BidirectionalMapUtil::kNullSubstitute) const {
        return BidirectionalMapUtil::ValidateValue(TryGetValue(key), defaultValue);
    }
    // Null for -2147483648 or an absent value.
    [[nodiscard]] String TryGetValue(int32_t value) const {
        return value == BidirectionalMapUtil::kNullSubstitute ? String() : indirectMap_.Item(value);
    }
    [[nodiscard]] String GetValue(int32_t value, const String& defaultKey = String()) const {
        return BidirectionalMapUtil::ValidateValue(TryGetValue(value), defaultKey);
    }
    [[nodiscard]] static bool IsNullSubstitute(int32_t value) noexcept {
        return value == BidirectionalMapUtil::kNullSubstitute;
    }
    // A scan of the direct map's values.
    [[nodiscard]] bool ContainsValue(int32_t value) const { return directMap_.ContainsValue(value); }

private:
    StringToIntDictionary directMap_;
    IntToObjDictionary<String> indirectMap_;
};

}  // namespace Quiren::Collections
