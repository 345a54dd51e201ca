// Token strings and object values both ways. The reverse direction finds a value by the value's own
// hash and equality. `AddEntry` checks both directions before writing either: a null key or value
// raises the argument-null error naming "key" (of the map that refuses it), a key or a value
// already present raises "A value with the specified key has already been added.".
#pragma once

#include "base/collections/ChainedDictionary.h"
#include "base/collections/CollectionsInternal.h"
#include "base/core/Exceptions.h"
#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren::Collections {

template <typename TValue = Ref<Object>>
class StringToObjBidirectionalMap : public Object {
public:
    StringToObjBidirectionalMap() : StringToObjBidirectionalMap(true) {}
    explicit StringToObjBidirectionalMap(bool caseSensitive) : directMap_(caseSensitive) {}

    void AddEntry(const String& key, TValue value) {
        if (directMap_.ContainsKey(key) || indirectMap_.ContainsKey(value))
            throw InvalidOperationException(Detail::kDuplicateKeyMessage);
        directMap_.Add(key, value);
        indirectMap_.Add(std::move(value), key);
    }
    // True with the value for a present, non-null key; false with null otherwise.
    bool TryGetValue(const String& key, TValue& value) const {
        // `AddEntry` never stores a null value, so null means absent.
        value = key.IsNull() ? TValue() : directMap_.Item(key);
        return !IsNullValue(value);
    }
    // True with the key stored for a non-null value; false with null otherwise.
    bool TryGetKey(const TValue& value, String& key) const {
        key = IsNullValue(value) ? String() : indirectMap_.Item(value);
        return !key.IsNull();
    }
    // The value found, else the default when not null, else the invalid-operation error.
    [[nodiscard]] TValue GetValue(const String& key, const TValue& defaultValue) const {
        TValue value;
        if (TryGetValue(key, value))
            return value;
        if (!IsNullValue(defaultValue))
            return defaultValue;
        throw InvalidOperationException(
            u"A value for the specified key is missed and the default value is not provided.");
    }
    [[nodiscard]] String GetKey(const TValue& value, const String& defaultKey) const {
        String key;
        if (TryGetKey(value, key))
            return key;
        if (!defaultKey.IsNull())
            return defaultKey;
        throw InvalidOperationException(
            u"A key for the specified value is missed and the default key value is not provided.");
    }

private:
    static bool IsNullValue(const TValue& value) noexcept {
        return DictionaryKeyTraits<TValue>::IsNull(value);
    }

    StringToObjDictionary<TValue> directMap_;
    ChainedDictionary<TValue, String> indirectMap_;
};

}  // namespace Quiren::Collections
