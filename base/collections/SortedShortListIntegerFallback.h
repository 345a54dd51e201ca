// The sorted map from integer keys to values that stores every formatting attribute collection.
//
// Keys and values sit in parallel arrays sorted by key. Keys are kept as 16-bit numbers while every
// key fits (attribute keys are small), and the first key outside -32768..32767 switches the list,
// once, to 32-bit keys; only `Clear` brings it back. Nothing is allocated before the first entry
// is written, so an attribute collection that never gets a direct attribute costs three null
// pointers and two counts.
//
// The public operations are virtual: attribute collections replace them to answer from a pooled
// shared collection, and the compound operations here (`Contains`, `ContainsKey`, `ContainsAnyKey`,
// `Item`, `Remove`) reach `IndexOfKey`, `ContainsKey` and `RemoveAt` through the virtual table so
// that such replacements govern them too.
//
// Bad input: an index outside 0..Count-1 raises the argument-out-of-range error naming "index";
// `Add` of a present key raises the argument error "duplicate". Reads by key never fail (an absent
// key gives the null value, -1 or false) and never allocate. Errors change nothing.
#pragma once

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <memory>
#include <span>
#include <typeinfo>
#include <utility>

#include "base/collections/CollectionsInternal.h"
#include "base/core/Exceptions.h"
#include "base/core/Object.h"

namespace Quiren::Collections {

// `TValue` is any type whose default value is its null (a `Ref<T>`, a `String`, ...).
template <typename TValue>
class SortedShortListIntegerFallbackT : public Object {
public:
    SortedShortListIntegerFallbackT() noexcept = default;
    SortedShortListIntegerFallbackT& operator=(const SortedShortListIntegerFallbackT&) = delete;

    // The capacity of the first allocation.
    [[nodiscard]] virtual int32_t DefaultCapacity() const { return 16; }

    // Inserts a new entry; a key already present raises the argument error "duplicate".
    virtual void Add(int32_t key, TValue value) { Write(key, std::move(value), true); }
    [[nodiscard]] virtual int32_t Count() const { return count_; }
    // Returns to the unallocated state.
    virtual void Clear() {
        shortKeys_.reset();
        intKeys_.reset();
        values_.reset();
        count_ = 0;
        capacity_ = 0;
    }
    [[nodiscard]] virtual bool Contains(int32_t key) const { return IsAllocated() && IndexOfKey(key) >= 0; }
    [[nodiscard]] virtual bool ContainsKey(int32_t key) const {
        return IsAllocated() && IndexOfKey(key) >= 0;
    }
    [[nodiscard]] virtual bool ContainsAnyKey(std::span<const int32_t> keys) const {
        if (!IsAllocated())
            return false;
        for (int32_t key : keys)
            if (ContainsKey(key))
                return true;
        return false;
    }
    [[nodiscard]] virtual TValue GetByIndex(int32_t index) const {
        CheckIndex(index);
        return values_[index];
    }
    [[nodiscard]] virtual int32_t GetKey(int32_t index) const {
        CheckIndex(index);
        return shortKeys_ ? shortKeys_[index] : intKeys_[index];
    }
    // The indexer: the value under the key, or the null value when it is absent.
    [[nodiscard]] virtual TValue Item(int32_t key) const {
        if (!IsAllocated())
            return TValue();
        int32_t index = IndexOfKey(key);
        return index < 0 ? TValue() : values_[index];
    }
    // Replaces the value of a present key or inserts a new entry.
    virtual void SetItem(int32_t key, TValue value) { Write(key, std::move(value), false); }
    // The position of the key, or -1 (never the complement of an insertion point).
    [[nodiscard]] virtual int32_t IndexOfKey(int32_t key) const {
        int32_t index;
        if (intKeys_)
            index = Detail::BinarySearchRun<int32_t>(intKeys_.get(), 0, count_, key);
        else if (shortKeys_ && FitsShort(key))
            index = Detail::BinarySearchRun<int16_t>(shortKeys_.get(), 0, count_, static_cast<int16_t>(key));
        else
            return -1;
        return index < 0 ? -1 : index;
    }
    virtual void RemoveAt(int32_t index) {
        CheckIndex(index);
        --count_;
        if (index < count_) {
            if (shortKeys_)
                std::copy(&shortKeys_[index + 1], &shortKeys_[count_ + 1], &shortKeys_[index]);
            else
                std::copy(&intKeys_[index + 1], &intKeys_[count_ + 1], &intKeys_[index]);
            std::move(&values_[index + 1], &values_[count_ + 1], &values_[index]);
        }
        if (shortKeys_)
            shortKeys_[count_] = 0;
        else
            intKeys_[count_] = 0;
        values_[count_] = TValue();
    }
    // Removes the key when present; an absent key is not an error.
    virtual void Remove(int32_t key) {
        int32_t index = IndexOfKey(key);
        if (index >= 0)
            RemoveAt(index);
    }

    // A new object of this object's exact class carrying the same derived fields, with this
    // list's key width and capacity but no entries. Derived classes build their clones on it.
    [[nodiscard]] Ref<SortedShortListIntegerFallbackT> CreateEmptyCopy() const {
        Ref<SortedShortListIntegerFallbackT> copy(MemberwiseClone());
        assert(typeid(*copy) == typeid(*this) && "a derived class must override MemberwiseClone");
        return copy;
    }

    [[nodiscard]] int32_t CapacityForTesting() const noexcept { return capacity_; }
    [[nodiscard]] bool HasShortKeysForTesting() const noexcept { return shortKeys_ != nullptr; }
    [[nodiscard]] bool HasIntKeysForTesting() const noexcept { return intKeys_ != nullptr; }
    // The raw key and value at a position up to the capacity (to show the cleared tail).
    [[nodiscard]] std::pair<int32_t, TValue> SlotForTesting(int32_t index) const {
        return {shortKeys_ ? shortKeys_[index] : intKeys_[index], values_[index]};
    }

protected:
    // The empty copy: the derived fields are copied by the derived copy constructor; the storage
    // gets new zero-filled arrays of the source's width and length.
    SortedShortListIntegerFallbackT(const SortedShortListIntegerFallbackT& source)
        : Object(), capacity_(source.capacity_) {
        if (source.shortKeys_)
            shortKeys_ = std::make_unique<int16_t[]>(capacity_);
        if (source.intKeys_)
            intKeys_ = std::make_unique<int32_t[]>(capacity_);
        if (source.values_)
            values_ = std::make_unique<TValue[]>(capacity_);
    }
    // Makes `new Derived(*this)`; every derived class overrides it so that `CreateEmptyCopy`
    // yields its own class.
    [[nodiscard]] virtual SortedShortListIntegerFallbackT* MemberwiseClone() const {
        return new SortedShortListIntegerFallbackT(*this);
    }

private:
    static constexpr int32_t kFirstGrowth = 16;

    static bool FitsShort(int32_t key) noexcept { return key >= INT16_MIN && key <= INT16_MAX; }
    bool IsAllocated() const noexcept { return values_ != nullptr; }

    void CheckIndex(int32_t index) const {
        if (index < 0 || index >= count_)
            throw ArgumentOutOfRangeException(u"index");
    }

    void Init() {
        if (values_)
            return;
        int32_t capacity = DefaultCapacity();
        shortKeys_ = std::make_unique<int16_t[]>(capacity);
        values_ = std::make_unique<TValue[]>(capacity);
        capacity_ = capacity;
    }

    // The shared road of `Add` (add = true) and the indexer set.
    void Write(int32_t key, TValue&& value, bool add) {
        Init();
        if (shortKeys_ && FitsShort(key)) {
            WriteKey<int16_t>(shortKeys_, static_cast<int16_t>(key), std::move(value), add);
            return;
        }
        if (shortKeys_)
            SwitchToIntKeys();
        WriteKey<int32_t>(intKeys_, key, std::move(value), add);
    }

    template <typename K>
    void WriteKey(std::unique_ptr<K[]>& keys, K key, TValue&& value, bool add) {
        int32_t index = Detail::BinarySearchRun<K>(keys.get(), 0, count_, key);
        if (index >= 0) {
            if (add)
                throw ArgumentException(u"duplicate");
            values_[index] = std::move(value);
            return;
        }
        Insert<K>(keys, ~index, key, std::move(value));
    }

    void SwitchToIntKeys() {
        auto intKeys = std::make_unique<int32_t[]>(capacity_);
        std::copy(shortKeys_.get(), shortKeys_.get() + capacity_, intKeys.get());
        intKeys_ = std::move(intKeys);
        shortKeys_.reset();
    }

    template <typename K>
    void Insert(std::unique_ptr<K[]>& keys, int32_t index, K key, TValue&& value) {
        if (count_ == capacity_)
            SetCapacity<K>(keys, Detail::GrownCapacity(capacity_, count_ + 1, kFirstGrowth));
        if (index < count_) {
            std::copy_backward(&keys[index], &keys[count_], &keys[count_ + 1]);
            std::move_backward(&values_[index], &values_[count_], &values_[count_ + 1]);
        }
        keys[index] = key;
        values_[index] = std::move(value);
        ++count_;
    }

    template <typename K>
    void SetCapacity(std::unique_ptr<K[]>& keys, int32_t capacity) {
        if (capacity == capacity_)
            return;
        if (capacity < count_)
            throw ArgumentOutOfRangeException(u"value");
        if (capacity <= 0)
            capacity = DefaultCapacity();
        auto newKeys = std::make_unique<K[]>(capacity);
        auto newValues = std::make_unique<TValue[]>(capacity);
        std::copy(keys.get(), keys.get() + count_, newKeys.get());
        std::move(values_.get(), values_.get() + count_, newValues.get());
        keys = std::move(newKeys);
        values_ = std::move(newValues);
        capacity_ = capacity;
    }

    std::unique_ptr<int16_t[]> shortKeys_;
    std::unique_ptr<int32_t[]> intKeys_;
    std::unique_ptr<TValue[]> values_;
    int32_t count_ = 0;
    int32_t capacity_ = 0;
};

// The attribute-collection base over object values.
using SortedShortListIntegerFallback = SortedShortListIntegerFallbackT<Ref<Object>>;

}  // namespace Quiren::Collections
