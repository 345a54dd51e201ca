// A map from string keys to values, sorted by a string comparer that decides both the order and
// the key equality (ordinal, ordinal ignoring case, or the caller's own).
//
// Keys must not be null (argument-null error naming "key"). `Add` of a key the comparer finds
// present raises the argument error "An entry with the same key already exists.", the indexer get
// of an absent key the key-not-found error, a bad index the argument-out-of-range error naming
// "index". Errors change nothing (but `AddRange` keeps the pairs it added before the failing one).
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "base/collections/CollectionsInternal.h"
#include "base/core/Exceptions.h"
#include "base/core/Object.h"
#include "base/core/String.h"
#include "base/util/StringUtil.h"

namespace Quiren::Collections::Generic {

// Negative, zero or positive, like `String::CompareOrdinal`.
using StringCompareFunction = int32_t (*)(const String&, const String&);

template <typename TValue>
class SortedStringListGeneric : public Object {
public:
    // Case-sensitive ordinal order.
    SortedStringListGeneric() noexcept : SortedStringListGeneric(true) {}
    // true: ordinal comparison of the code units; false: ordinal ignoring case.
    explicit SortedStringListGeneric(bool caseSensitive) noexcept
        : compare_(caseSensitive ? &String::CompareOrdinal : &StringUtil::CompareOrdinalIgnoreCase) {}
    explicit SortedStringListGeneric(StringCompareFunction comparer) noexcept : compare_(comparer) {}

    [[nodiscard]] int32_t Count() const noexcept { return static_cast<int32_t>(keys_.size()); }

    void Add(const String& key, TValue value) {
        int32_t index = Search(key);
        if (index >= 0)
            throw ArgumentException(u"An entry with the same key already exists.", u"key");
        InsertAt(~index, key, std::move(value));
    }
    // Adds every pair of `other` in its key order; a key present in both raises the duplicate-key
    // error after the pairs before it were added.
    void AddRange(const SortedStringListGeneric& other) {
        for (int32_t i = 0; i < other.Count(); ++i)
            Add(other.keys_[i], other.values_[i]);
    }
    // The indexer: an absent key raises the key-not-found error.
    [[nodiscard]] const TValue& Item(const String& key) const {
        int32_t index = Search(key);
        if (index < 0)
            throw KeyNotFoundException();
        return values_[index];
    }
    void SetItem(const String& key, TValue value) {
        int32_t index = Search(key);
        if (index >= 0)
            values_[index] = std::move(value);
        else
            InsertAt(~index, key, std::move(value));
    }
    [[nodiscard]] TValue GetSafe(const String& key, TValue defaultValue) const {
        int32_t index = Search(key);
        return index >= 0 ? values_[index] : std::move(defaultValue);
    }
    bool Remove(const String& key) {
        int32_t index = Search(key);
        if (index < 0)
            return false;
        keys_.erase(keys_.begin() + index);
        values_.erase(values_.begin() + index);
        return true;
    }
    [[nodiscard]] bool ContainsKey(const String& key) const { return Search(key) >= 0; }
    // The position of the key in key order, or -1.
    [[nodiscard]] int32_t IndexOfKey(const String& key) const {
        int32_t index = Search(key);
        return index < 0 ? -1 : index;
    }
    [[nodiscard]] const String& GetKey(int32_t index) const {
        CheckIndex(index);
        return keys_[index];
    }
    [[nodiscard]] const TValue& GetByIndex(int32_t index) const {
        CheckIndex(index);
        return values_[index];
    }
    void Clear() noexcept {
        keys_.clear();
        values_.clear();
    }
    // The keys and the values in key order.
    [[nodiscard]] const std::vector<String>& Keys() const noexcept { return keys_; }
    [[nodiscard]] const std::vector<TValue>& Values() const noexcept { return values_; }

private:
    int32_t Search(const String& key) const {
        if (key.IsNull())
            throw ArgumentNullException(u"key");
        return Detail::BinarySearchBy(0, Count(), [&](int32_t i) { return compare_(keys_[i], key); });
    }
    void CheckIndex(int32_t index) const {
        if (index < 0 || index >= Count())
            throw ArgumentOutOfRangeException(u"index");
    }
    void InsertAt(int32_t index, const String& key, TValue&& value) {
        keys_.insert(keys_.begin() + index, key);
        try {
            values_.insert(values_.begin() + index, std::move(value));
        } catch (...) {
            keys_.erase(keys_.begin() + index);
            throw;
        }
    }

    StringCompareFunction compare_;
    std::vector<String> keys_;
    std::vector<TValue> values_;
};

}  // namespace Quiren::Collections::Generic
