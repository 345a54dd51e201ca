// The sorted map from integer keys to values that stores every formatting attribute collection.
//
// Keys and values sit in parallel arrays sorted by key, both in one allocated block. Keys are kept
// as 16-bit numbers while every key fits (attribute keys are small), and the first key outside
// -32768..32767 switches the list, once, to 32-bit keys; only `Clear` brings it back. Nothing is
// allocated before the first entry is written, so an attribute collection that never gets a direct
// attribute costs one null pointer and two counts.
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
#include <cstring>
#include <memory>
#include <new>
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
    ~SortedShortListIntegerFallbackT() override { Free(block_, capacity_, intKeys_); }

    // The capacity of the first allocation.
    [[nodiscard]] virtual int32_t DefaultCapacity() const { return 16; }

    // Inserts a new entry; a key already present raises the argument error "duplicate".
    virtual void Add(int32_t key, TValue value) { Write(key, std::move(value), true); }
    [[nodiscard]] virtual int32_t Count() const { return count_; }
    // Returns to the unallocated state.
    virtual void Clear() {
        Free(std::exchange(block_, nullptr), capacity_, intKeys_);
        intKeys_ = false;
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
        return Values()[index];
    }
    [[nodiscard]] virtual int32_t GetKey(int32_t index) const {
        CheckIndex(index);
        return KeyAt(index);
    }
    // The indexer: the value under the key, or the null value when it is absent.
    [[nodiscard]] virtual TValue Item(int32_t key) const {
        if (!IsAllocated())
            return TValue();
        int32_t index = IndexOfKey(key);
        return index < 0 ? TValue() : Values()[index];
    }
    // Replaces the value of a present key or inserts a new entry.
    virtual void SetItem(int32_t key, TValue value) { Write(key, std::move(value), false); }
    // The position of the key, or -1 (never the complement of an insertion point).
    [[nodiscard]] virtual int32_t IndexOfKey(int32_t key) const {
        int32_t index;
        if (intKeys_)
            index = Detail::BinarySearchRun<int32_t>(IntKeys(), 0, count_, key);
        else if (block_ && FitsShort(key))
            index = Detail::BinarySearchRun<int16_t>(ShortKeys(), 0, count_, static_cast<int16_t>(key));
        else
            return -1;
        return index < 0 ? -1 : index;
    }
    virtual void RemoveAt(int32_t index) {
        CheckIndex(index);
        --count_;
        TValue* values = Values();
        if (intKeys_)
            RemoveKeyAt(IntKeys(), index);
        else
            RemoveKeyAt(ShortKeys(), index);
        std::move(values + index + 1, values + count_ + 1, values + index);
        values[count_] = TValue();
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
    [[nodiscard]] bool HasShortKeysForTesting() const noexcept { return block_ && !intKeys_; }
    [[nodiscard]] bool HasIntKeysForTesting() const noexcept { return intKeys_; }
    // The raw key and value at a position up to the capacity (to show the cleared tail).
    [[nodiscard]] std::pair<int32_t, TValue> SlotForTesting(int32_t index) const {
        return {KeyAt(index), Values()[index]};
    }

protected:
    // The empty copy: the derived fields are copied by the derived copy constructor; the storage
    // is new, zero-filled, of the source's key width and capacity.
    SortedShortListIntegerFallbackT(const SortedShortListIntegerFallbackT& source)
        : Object(), intKeys_(source.intKeys_), capacity_(source.capacity_) {
        if (source.block_)
            block_ = Allocate(capacity_, intKeys_);
    }
    // Makes `new Derived(*this)`; every derived class overrides it so that `CreateEmptyCopy`
    // yields its own class.
    [[nodiscard]] virtual SortedShortListIntegerFallbackT* MemberwiseClone() const {
        return new SortedShortListIntegerFallbackT(*this);
    }

private:
    static constexpr int32_t kFirstGrowth = 16;
    static_assert(alignof(TValue) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

    // One block holds the keys (16 or 32 bits each) and then the values, so that an allocated
    // list costs a single allocation.
    static size_t ValuesOffset(int32_t capacity, bool intKeys) noexcept {
        size_t keyBytes = static_cast<size_t>(capacity) * (intKeys ? sizeof(int32_t) : sizeof(int16_t));
        return (keyBytes + alignof(TValue) - 1) / alignof(TValue) * alignof(TValue);
    }
    static void* Allocate(int32_t capacity, bool intKeys) {
        size_t offset = ValuesOffset(capacity, intKeys);
        void* block = ::operator new(offset + static_cast<size_t>(capacity) * sizeof(TValue));
        std::memset(block, 0, offset);
        std::uninitialized_value_construct_n(reinterpret_cast<TValue*>(static_cast<char*>(block) + offset),
                                             capacity);
        return block;
    }
    static void Free(void* block, int32_t capacity, bool intKeys) noexcept {
        if (!block)
            return;
        std::destroy_n(reinterpret_cast<TValue*>(static_cast<char*>(block) + ValuesOffset(capacity, intKeys)),
                       capacity);
        ::operator delete(block);
    }

    static bool FitsShort(int32_t key) noexcept { return key >= INT16_MIN && key <= INT16_MAX; }
    bool IsAllocated() const noexcept { return block_ != nullptr; }
    int16_t* ShortKeys() const noexcept { return static_cast<int16_t*>(block_); }
    int32_t* IntKeys() const noexcept { return static_cast<int32_t*>(block_); }
    TValue* Values() const noexcept {
        return reinterpret_cast<TValue*>(static_cast<char*>(block_) + ValuesOffset(capacity_, intKeys_));
    }
    int32_t KeyAt(int32_t index) const noexcept { return intKeys_ ? IntKeys()[index] : ShortKeys()[index]; }

    void CheckIndex(int32_t index) const {
        if (index < 0 || index >= count_)
            throw ArgumentOutOfRangeException(u"index");
    }

    template <typename K>
    void RemoveKeyAt(K* keys, int32_t index) noexcept {
        std::copy(keys + index + 1, keys + count_ + 1, keys + index);
        keys[count_] = 0;
    }

    void Init() {
        if (block_)
            return;
        int32_t capacity = DefaultCapacity();
        block_ = Allocate(capacity, false);
        capacity_ = capacity;
    }

    // The shared road of `Add` (add = true) and the indexer set.
    void Write(int32_t key, TValue&& value, bool add) {
        Init();
        if (!intKeys_ && FitsShort(key)) {
            WriteKey<int16_t>(ShortKeys(), static_cast<int16_t>(key), std::move(value), add);
            return;
        }
        if (!intKeys_)
            SwitchToIntKeys();
        WriteKey<int32_t>(IntKeys(), key, std::move(value), add);
    }

    template <typename K>
    void WriteKey(K* keys, K key, TValue&& value, bool add) {
        int32_t index = Detail::BinarySearchRun<K>(keys, 0, count_, key);
        if (index >= 0) {
            if (add)
                throw ArgumentException(u"duplicate");
            Values()[index] = std::move(value);
            return;
        }
        Insert<K>(~index, key, std::move(value));
    }

    // Widens every key position into a new block; the values, the count and the capacity stay.
    void SwitchToIntKeys() { Reallocate(capacity_, true); }

    template <typename K>
    void Insert(int32_t index, K key, TValue&& value) {
        if (count_ == capacity_)
            SetCapacity(Detail::GrownCapacity(capacity_, count_ + 1, kFirstGrowth));
        Detail::InsertPair(static_cast<K*>(block_), Values(), count_, index, key, std::move(value));
        ++count_;
    }

    void SetCapacity(int32_t capacity) {
        if (capacity == capacity_)
            return;
        if (capacity < count_)
            throw ArgumentOutOfRangeException(u"value");
        Reallocate(capacity <= 0 ? DefaultCapacity() : capacity, intKeys_);
    }

    // Moves the entries into a new block of `capacity` with the given key width.
    void Reallocate(int32_t capacity, bool intKeys) {
        void* block = Allocate(capacity, intKeys);
        int32_t keep = intKeys_ == intKeys ? count_ : capacity_;  // widening copies every position
        if (intKeys && !intKeys_)
            std::copy(ShortKeys(), ShortKeys() + keep, static_cast<int32_t*>(block));
        else if (intKeys)
            std::copy(IntKeys(), IntKeys() + keep, static_cast<int32_t*>(block));
        else
            std::copy(ShortKeys(), ShortKeys() + keep, static_cast<int16_t*>(block));
        auto* values = reinterpret_cast<TValue*>(static_cast<char*>(block) + ValuesOffset(capacity, intKeys));
        std::move(Values(), Values() + count_, values);
        Free(std::exchange(block_, block), capacity_, intKeys_);
        intKeys_ = intKeys;
        capacity_ = capacity;
    }

    void* block_ = nullptr;  // keys, then values; null while unallocated
    bool intKeys_ = false;
    int32_t count_ = 0;
    int32_t capacity_ = 0;
};

// The attribute-collection base over object values.
using SortedShortListIntegerFallback = SortedShortListIntegerFallbackT<Ref<Object>>;

}  // namespace Quiren::Collections
