// Values in insertion order under string keys that may repeat, with a hash cache for fast lookup
// while the keys are distinct, and its enumerator.
//
// The cache maps keys to values under ordinal equality. It is valid while it holds as many entries
// as there are keys, that is while no key repeats; then it answers every lookup. Once a key
// repeats, the lookups that the cache cannot answer search the keys, the last occurrence winning.
// No operation clears or rebuilds the cache.
//
// Keys must not be null where the cache is consulted (`Add`, the indexer get and set, and
// `ContainsKey` and `Remove` while the cache is valid): the argument-null error naming "key",
// before anything changes. A bad index raises the argument-out-of-range error naming "index".
#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/core/Exceptions.h"
#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren::Collections::Generic {

template <typename TValue>
class StringListEnumerator;

template <typename TValue>
class StringListGeneric : public Object {
public:
    [[nodiscard]] int32_t Count() const noexcept { return static_cast<int32_t>(keys_.size()); }

    // Appends the pair; the cache entry of the key takes the value.
    void Add(const String& key, TValue value) {
        CheckKey(key);
        cache_.insert_or_assign(key, value);
        keys_.push_back(key);
        values_.push_back(std::move(value));
    }
    [[nodiscard]] const String& GetKey(int32_t index) const {
        CheckIndex(index);
        return keys_[index];
    }
    [[nodiscard]] const TValue& GetByIndex(int32_t index) const {
        CheckIndex(index);
        return values_[index];
    }
    [[nodiscard]] bool ContainsKey(const String& key) const {
        if (IsValidCache()) {
            CheckKey(key);
            return cache_.contains(key);
        }
        return LastIndexOf(key) >= 0;
    }
    // The indexer: the cached value; null when the valid cache lacks the key; otherwise the value
    // at the key's last occurrence, or null.
    [[nodiscard]] TValue Item(const String& key) const {
        CheckKey(key);
        if (auto it = cache_.find(key); it != cache_.end())
            return it->second;
        if (IsValidCache())
            return TValue();
        int32_t index = LastIndexOf(key);
        return index < 0 ? TValue() : values_[index];
    }
    // Replaces the value at the key's last occurrence (and its cache entry), or appends the pair.
    void SetItem(const String& key, TValue value) {
        CheckKey(key);
        if (!IsValidCache() || cache_.contains(key)) {
            int32_t index = LastIndexOf(key);
            if (index >= 0) {
                cache_.insert_or_assign(key, value);
                values_[index] = std::move(value);
                return;
            }
        }
        Add(key, std::move(value));
    }
    // Removes the key's last occurrence and its cache entry; an absent key is not an error.
    void Remove(const String& key) {
        if (IsValidCache()) {
            CheckKey(key);
            if (!cache_.contains(key))
                return;
        }
        int32_t index = LastIndexOf(key);
        if (index >= 0)
            RemoveAt(index);
    }
    // The pair leaves the lists and its key leaves the cache, even when the key occurs again.
    void RemoveAt(int32_t index) {
        CheckIndex(index);
        cache_.erase(keys_[index]);
        keys_.erase(keys_.begin() + index);
        values_.erase(values_.begin() + index);
    }
    [[nodiscard]] bool IsValidCache() const noexcept { return cache_.size() == keys_.size(); }
    [[nodiscard]] StringListEnumerator<TValue> GetEnumerator() const {
        return StringListEnumerator<TValue>(this);
    }

private:
    static void CheckKey(const String& key) {
        if (key.IsNull())
            throw ArgumentNullException(u"key");
    }
    void CheckIndex(int32_t index) const {
        if (index < 0 || index >= Count())
            throw ArgumentOutOfRangeException(u"index");
    }
    int32_t LastIndexOf(const String& key) const noexcept {
        for (int32_t i = Count() - 1; i >= 0; --i)
            if (keys_[i] == key)
                return i;
        return -1;
    }

    std::vector<String> keys_;
    std::vector<TValue> values_;
    std::unordered_map<String, TValue> cache_;
};

// Walks a list live by position: changes to the list show in the following steps. Before the
// first successful `MoveNext` both parts of `Current` are null. The list must outlive it.
template <typename TValue>
class StringListEnumerator {
public:
    explicit StringListEnumerator(const StringListGeneric<TValue>* list) noexcept : list_(list) {}

    bool MoveNext() {
        if (position_ == INT32_MAX)
            return false;
        ++position_;
        if (position_ >= list_->Count())
            return false;
        current_ = {list_->GetKey(position_), list_->GetByIndex(position_)};
        return true;
    }
    [[nodiscard]] const std::pair<String, TValue>& Current() const noexcept { return current_; }
    void Reset() noexcept { position_ = -1; }
    void Dispose() noexcept {}

private:
    const StringListGeneric<TValue>* list_;  // borrowed
    int32_t position_ = -1;
    std::pair<String, TValue> current_;
};

}  // namespace Quiren::Collections::Generic
