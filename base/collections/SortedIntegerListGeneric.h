// A map from 32-bit integer keys to values kept in two parallel arrays sorted by key.
//
// Positions from the count to the end hold key 0 and the empty value (the value type's default:
// null for objects and strings). `Keys()` and `Values()` are the arrays themselves, capacity long:
// writing into them writes into the list. Growth doubles from 16; `Clear` always leaves capacity 16.
// Equality is identity; the hash follows the entries.
//
// Bad input raises before anything changes: a negative initial capacity ("initialCapacity"), a bad
// index ("index") or a capacity below the count ("value") the argument-out-of-range error with its
// general text; `Add` of a present key the argument error "duplicate"; `Append` of a key not above
// the last the invalid-operation error "Key value should be greater than max key value in list.".
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>

#include "base/collections/CollectionsInternal.h"
#include "base/collections/HashCodeProviderPal.h"
#include "base/core/Array.h"
#include "base/core/Exceptions.h"
#include "base/core/Object.h"

namespace Quiren::Collections::Generic {

template <typename TValue>
class SortedIntegerListGeneric : public Object {
public:
    SortedIntegerListGeneric() : SortedIntegerListGeneric(kDefaultCapacity) {}
    explicit SortedIntegerListGeneric(int32_t initialCapacity) {
        if (initialCapacity < 0)
            throw ArgumentOutOfRangeException(u"initialCapacity");
        keys_ = Array<int32_t>(initialCapacity);
        values_ = Array<TValue>(initialCapacity);
    }

    [[nodiscard]] int32_t Count() const noexcept { return count_; }
    [[nodiscard]] int32_t Capacity() const noexcept { return keys_.Length(); }
    void SetCapacity(int32_t value) {
        if (value == Capacity())
            return;
        if (value < count_)
            throw ArgumentOutOfRangeException(u"value");
        Reallocate(value <= 0 ? kDefaultCapacity : value);
    }

    void Add(int32_t key, TValue value) {
        int32_t index = Search(key);
        if (index >= 0)
            throw ArgumentException(u"duplicate");
        InsertAt(~index, key, std::move(value));
    }
    // Adds at the end without searching; the key must be above the last one.
    void Append(int32_t key, TValue value) {
        if (count_ > 0 && keys_.Data()[count_ - 1] >= key)
            throw InvalidOperationException(u"Key value should be greater than max key value in list.");
        InsertAt(count_, key, std::move(value));
    }
    // The indexer: the value, or the empty value when the key is absent.
    [[nodiscard]] TValue Item(int32_t key) const { return GetSafe(key, TValue()); }
    void SetItem(int32_t key, TValue value) {
        int32_t index = Search(key);
        if (index >= 0)
            values_.Data()[index] = std::move(value);
        else
            InsertAt(~index, key, std::move(value));
    }
    [[nodiscard]] TValue GetSafe(int32_t key, TValue defaultValue) const {
        int32_t index = Search(key);
        return index >= 0 ? values_.Data()[index] : std::move(defaultValue);
    }
    [[nodiscard]] bool ContainsKey(int32_t key) const noexcept { return Search(key) >= 0; }
    // The position of the key, or -1.
    [[nodiscard]] int32_t IndexOfKey(int32_t key) const noexcept {
        int32_t index = Search(key);
        return index < 0 ? -1 : index;
    }
    [[nodiscard]] int32_t GetKey(int32_t index) const {
        CheckIndex(index);
        return keys_.Data()[index];
    }
    [[nodiscard]] const TValue& GetByIndex(int32_t index) const {
        CheckIndex(index);
        return values_.Data()[index];
    }
    void RemoveAt(int32_t index) {
        CheckIndex(index);
        int32_t* keys = keys_.Data();
        TValue* values = values_.Data();
        --count_;
        std::copy(keys + index + 1, keys + count_ + 1, keys + index);
        std::move(values + index + 1, values + count_ + 1, values + index);
        keys[count_] = 0;
        values[count_] = TValue();
    }
    // Removes the key's entry; an absent key is not an error.
    void Remove(int32_t key) {
        int32_t index = Search(key);
        if (index >= 0)
            RemoveAt(index);
    }
    // Count 0 and new arrays of capacity 16.
    void Clear() {
        keys_ = Array<int32_t>(kDefaultCapacity);
        values_ = Array<TValue>(kDefaultCapacity);
        count_ = 0;
    }
    [[nodiscard]] const Array<int32_t>& Keys() const noexcept { return keys_; }
    [[nodiscard]] const Array<TValue>& Values() const noexcept { return values_; }

    // Object: (hash * 397) ^ key, then (hash * 397) ^ value hash for each non-null value.
    int32_t GetHashCode() const override {
        uint32_t hash = 0;
        for (int32_t i = 0; i < count_; ++i) {
            hash = hash * 397u ^ static_cast<uint32_t>(keys_.Data()[i]);
            const TValue& value = values_.Data()[i];
            if (!IsNullValue(value))
                hash = hash * 397u ^ static_cast<uint32_t>(ValueHash(value));
        }
        return static_cast<int32_t>(hash);
    }

private:
    static constexpr int32_t kDefaultCapacity = 16;

    static bool IsNullValue(const TValue& value) noexcept {
        if constexpr (requires { value.IsNull(); })
            return value.IsNull();
        else if constexpr (requires { value.Get(); })
            return value.Get() == nullptr;
        else
            return false;
    }
    static int32_t ValueHash(const TValue& value) {
        if constexpr (requires { value->GetHashCode(); })
            return value->GetHashCode();
        else if constexpr (requires { value.GetHashCode(); })
            return value.GetHashCode();
        else
            return HashCodeProviderPal::GetHashCode(value);
    }

    int32_t Search(int32_t key) const noexcept {
        return Detail::BinarySearchRun(keys_.Data(), 0, count_, key);
    }
    void CheckIndex(int32_t index) const {
        if (index < 0 || index >= count_)
            throw ArgumentOutOfRangeException(u"index");
    }

    void InsertAt(int32_t index, int32_t key, TValue&& value) {
        if (count_ == Capacity())
            Reallocate(Detail::GrownCapacity(Capacity(), count_ + 1, kDefaultCapacity));
        Detail::InsertPair(keys_.Data(), values_.Data(), count_, index, key, std::move(value));
        ++count_;
    }

    void Reallocate(int32_t capacity) {
        Array<int32_t> keys(capacity);
        Array<TValue> values(capacity);
        std::copy(keys_.Data(), keys_.Data() + count_, keys.Data());
        std::move(values_.Data(), values_.Data() + count_, values.Data());
        keys_ = std::move(keys);
        values_ = std::move(values);
    }

    Array<int32_t> keys_;
    Array<TValue> values_;
    int32_t count_ = 0;
};

}  // namespace Quiren::Collections::Generic
