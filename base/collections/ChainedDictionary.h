// The chained hash maps: one template over the key and value types, instantiated as
// IntToIntDictionary, IntToObjDictionary, StringToIntDictionary and the rest of the family.
//
// Separate chaining over a prime number of buckets (as many buckets as slots, both chosen by
// `MathUtil::GetPrimeForHashtable`), entries in a slot array, a free list of removed slots that the
// next insertion refills (the last freed first), and a version counter that enumerators compare.
// Enumeration is in ascending slot order: insertion order until something is removed. A missing key
// never fails: `Item` answers the class's null substitute (-2147483648 for integers, U+FFFF for
// characters, 0 for bytes and unsigned values, the most negative double, null for strings and
// objects).
//
// Keys of string and object types must not be null: every keyed operation raises the argument-null
// error naming "key" first. `Add` of a present key raises the invalid-operation error "A value with
// the specified key has already been added." and changes nothing. A negative capacity raises the
// non-negative error naming "capacity". Values of string and object types are held by reference.
// A map built with capacity 0 allocates nothing until its first insertion, which gives capacity 3;
// growth runs 3, 7, 17, 37, 89, ... and the capacity never shrinks.
//
// Enumerators and views borrow the map: the map must outlive them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <type_traits>
#include <utility>

#include "base/collections/CollectionsInternal.h"
#include "base/collections/HashCodeProviderPal.h"
#include "base/core/Exceptions.h"
#include "base/core/Object.h"
#include "base/core/String.h"
#include "base/util/ArgumentUtil.h"
#include "base/util/MathUtil.h"
#include "base/util/StringUtil.h"

namespace Quiren::Collections {

// Key hooks: the hash (before masking), the equality of a stored key and a probe, and whether the
// type can be null. `ignoreCase` matters to string keys only.
template <typename K>
struct DictionaryKeyTraits {
    static constexpr bool kNullable = false;
    static bool IsNull(const K&) noexcept { return false; }
    static int32_t Hash(const K& key, bool) noexcept {
        if constexpr (std::is_same_v<K, uint32_t>)
            return HashCodeProviderPal::GetHashCode(static_cast<int64_t>(key));
        else
            return HashCodeProviderPal::GetHashCode(key);
    }
    static bool Equal(const K& stored, const K& probe, bool) noexcept { return stored == probe; }
};

template <>
struct DictionaryKeyTraits<String> {
    static constexpr bool kNullable = true;
    static bool IsNull(const String& key) noexcept { return key.IsNull(); }
    static int32_t Hash(const String& key, bool ignoreCase) noexcept {
        return ignoreCase ? HashCodeProviderPal::GetHashCodeOrdinalIgnoreCase(key) : key.GetHashCode();
    }
    static bool Equal(const String& stored, const String& probe, bool ignoreCase) noexcept {
        return ignoreCase ? StringUtil::EqualsOrdinalIgnoreCase(stored, probe) : stored == probe;
    }
};

// Object keys use the key's own hash and equality.
template <typename T>
struct DictionaryKeyTraits<Ref<T>> {
    static constexpr bool kNullable = true;
    static bool IsNull(const Ref<T>& key) noexcept { return !key; }
    static int32_t Hash(const Ref<T>& key, bool) { return key->GetHashCode(); }
    static bool Equal(const Ref<T>& stored, const Ref<T>& probe, bool) { return stored->Equals(probe.Get()); }
};

// Value hooks: the null substitute and the value equality of `ContainsValue`.
template <typename V>
struct DictionaryValueTraits {
    static constexpr V NullSubstitute() noexcept {
        if constexpr (std::is_same_v<V, int32_t>)
            return std::numeric_limits<int32_t>::min();
        else if constexpr (std::is_same_v<V, char16_t>)
            return u'\uFFFF';
        else if constexpr (std::is_same_v<V, double>)
            return std::numeric_limits<double>::lowest();
        else
            return V();
    }
    // Numeric equality: a NaN equals nothing.
    static bool Equal(const V& stored, const V& probe) noexcept { return stored == probe; }
};

template <>
struct DictionaryValueTraits<String> {
    static String NullSubstitute() noexcept { return String(); }
    static bool Equal(const String& stored, const String& probe) noexcept { return stored == probe; }
};

template <typename T>
struct DictionaryValueTraits<Ref<T>> {
    static Ref<T> NullSubstitute() noexcept { return nullptr; }
    // A null stored value equals only a null probe; any other is asked by its own equality.
    static bool Equal(const Ref<T>& stored, const Ref<T>& probe) {
        return stored ? stored->Equals(probe.Get()) : !probe;
    }
};

template <typename K, typename V>
class ChainedDictionary : public Object {
    using KeyTraits = DictionaryKeyTraits<K>;
    using ValueTraits = DictionaryValueTraits<V>;

public:
    class Enumerator;
    class KeyEnumeration;
    class ValueEnumeration;

    ChainedDictionary() noexcept = default;
    explicit ChainedDictionary(int32_t capacity) {
        ArgumentUtil::CheckNonNegative(capacity, u"capacity");
        if (capacity > 0)
            Initialize(capacity);
    }
    // String-keyed maps: `caseSensitive` false compares and hashes keys ignoring case.
    explicit ChainedDictionary(bool caseSensitive) requires std::is_same_v<K, String>
        : ignoreCase_(!caseSensitive) {}
    ChainedDictionary(int32_t capacity, bool caseSensitive) requires std::is_same_v<K, String>
        : ChainedDictionary(capacity) {
        ignoreCase_ = !caseSensitive;
    }
    // A copy holding the source's entries in the source's enumeration order; it always compares
    // keys case-sensitively. Null raises the argument-null error naming "dictionary".
    explicit ChainedDictionary(const ChainedDictionary* dictionary)
        : ChainedDictionary(dictionary ? dictionary->Count() : 0) {
        ArgumentUtil::CheckNotNull(dictionary, u"dictionary");
        for (int32_t i = 0; i < dictionary->count_; ++i) {
            const Entry& e = dictionary->entries_[i];
            if (e.hashCode >= 0)
                Add(e.key, e.value);
        }
    }

    [[nodiscard]] static V GetNullSubstitute() noexcept { return ValueTraits::NullSubstitute(); }
    [[nodiscard]] static bool IsNullSubstitute(const V& value) noexcept {
        return ValueTraits::Equal(value, ValueTraits::NullSubstitute());
    }

    [[nodiscard]] int32_t Count() const noexcept { return count_ - freeCount_; }

    // Inserts a new entry; a present key raises the duplicate-key error and changes nothing.
    void Add(const K& key, V value) { Insert(key, std::move(value), true); }
    // The indexer: the value of the key, or the null substitute when it is absent.
    [[nodiscard]] V Item(const K& key) const {
        int32_t i = FindEntry(key);
        return i >= 0 ? entries_[i].value : ValueTraits::NullSubstitute();
    }
    // Inserts, or replaces the value of a present key (keeping its stored key and slot).
    void SetItem(const K& key, V value) { Insert(key, std::move(value), false); }
    [[nodiscard]] bool ContainsKey(const K& key) const { return FindEntry(key) >= 0; }
    // A linear scan of the live slots in slot order.
    [[nodiscard]] bool ContainsValue(const V& value) const {
        for (int32_t i = 0; i < count_; ++i)
            if (entries_[i].hashCode >= 0 && ValueTraits::Equal(entries_[i].value, value))
                return true;
        return false;
    }
    // The key of the first entry (in enumeration order) holding the value, or -2147483648.
    // (A member template, so that an explicit instantiation for other key types leaves it out.)
    template <typename Key = K>
    requires std::is_same_v<Key, int32_t>
    [[nodiscard]] Key GetKey(const V& value) const {
        for (int32_t i = 0; i < count_; ++i)
            if (entries_[i].hashCode >= 0 && ValueTraits::Equal(entries_[i].value, value))
                return entries_[i].key;
        return std::numeric_limits<int32_t>::min();
    }

    // Removes the key's entry and puts its slot on the free list; false when absent.
    bool Remove(const K& key) {
        CheckKeyNotNull(key);
        if (!buckets_)
            return false;
        int32_t h = HashOf(key);
        int32_t bucket = BucketOf(h);
        int32_t previous = -1;
        for (int32_t i = buckets_[bucket]; i >= 0; previous = i, i = entries_[i].next) {
            Entry& e = entries_[i];
            if (e.hashCode != h || !KeyTraits::Equal(e.key, key, ignoreCase_))
                continue;
            if (previous < 0)
                buckets_[bucket] = e.next;
            else
                entries_[previous].next = e.next;
            e.hashCode = -1;
            e.next = freeList_;
            e.key = K();
            e.value = V();
            freeList_ = i;
            ++freeCount_;
            ++version_;
            return true;
        }
        return false;
    }

    // Empties the map, keeping its capacity; a map that is already empty is left alone.
    void Clear() {
        if (count_ == 0)
            return;
        std::fill(buckets_.get(), buckets_.get() + capacity_, -1);
        std::fill(entries_.get(), entries_.get() + count_, Entry());
        freeList_ = -1;
        count_ = 0;
        freeCount_ = 0;
        ++version_;
    }

    [[nodiscard]] Enumerator GetEnumerator() const { return Enumerator(this); }
    [[nodiscard]] KeyEnumeration Keys() const { return KeyEnumeration(this); }
    [[nodiscard]] ValueEnumeration Values() const { return ValueEnumeration(this); }

    [[nodiscard]] int32_t CapacityForTesting() const noexcept { return capacity_; }

    // Walks the live slots in ascending order. Any change of the map after the enumerator was made
    // makes `MoveNext` and `Reset` raise "The dictionary has been changed, the enumeration can not
    // proceed."; `CurrentKey`/`CurrentValue` before the first step or after the last raise "An
    // enumeration should be started before accessing current key or value.". After `MoveNext`
    // answered false the next call starts again from the first entry.
    class Enumerator {
    public:
        explicit Enumerator(const ChainedDictionary* map) noexcept : map_(map), version_(map->version_) {}

        bool MoveNext() {
            EnsureVersion();
            while (++index_ < map_->count_)
                if (map_->entries_[index_].hashCode >= 0)
                    return true;
            index_ = -1;
            return false;
        }
        void Reset() {
            EnsureVersion();
            index_ = -1;
        }
        [[nodiscard]] const K& CurrentKey() const {
            EnsureIndex();
            return map_->entries_[index_].key;
        }
        [[nodiscard]] const V& CurrentValue() const {
            EnsureIndex();
            return map_->entries_[index_].value;
        }

    private:
        void EnsureVersion() const {
            if (version_ != map_->version_)
                throw InvalidOperationException(
                    u"The dictionary has been changed, the enumeration can not proceed.");
        }
        void EnsureIndex() const {
            if (index_ == -1)
                throw InvalidOperationException(
                    u"An enumeration should be started before accessing current key or value.");
        }

        const ChainedDictionary* map_;  // borrowed
        uint32_t version_;
        int32_t index_ = -1;
    };

    // A live view: each `GetEnumerator` wraps a new map enumerator, recording the version of that
    // moment. `Current` answers the key (or the value) with the enumerator's checks.
    template <bool kKeys>
    class View {
    public:
        class ViewEnumerator {
        public:
            explicit ViewEnumerator(const ChainedDictionary* map) noexcept : inner_(map) {}
            bool MoveNext() { return inner_.MoveNext(); }
            void Reset() { inner_.Reset(); }
            [[nodiscard]] decltype(auto) Current() const {
                if constexpr (kKeys)
                    return inner_.CurrentKey();
                else
                    return inner_.CurrentValue();
            }

        private:
            Enumerator inner_;
        };

        explicit View(const ChainedDictionary* map) noexcept : map_(map) {}
        [[nodiscard]] ViewEnumerator GetEnumerator() const { return ViewEnumerator(map_); }

    private:
        const ChainedDictionary* map_;  // borrowed
    };
    class KeyEnumeration : public View<true> {
        using View<true>::View;
    };
    class ValueEnumeration : public View<false> {
        using View<false>::View;
    };

private:
    struct Entry {
        int32_t hashCode = 0;  // -1 for a free slot
        int32_t next = 0;      // next slot of the chain, or of the free list; -1 at the end
        K key{};
        V value{};
    };

    static constexpr int32_t kMask = 0x7FFFFFFF;

    void CheckKeyNotNull(const K& key) const {
        if constexpr (KeyTraits::kNullable)
            if (KeyTraits::IsNull(key))
                throw ArgumentNullException(u"key");
    }
    int32_t HashOf(const K& key) const { return KeyTraits::Hash(key, ignoreCase_) & kMask; }
    // hash % capacity by multiplication with a precomputed reciprocal (both operands below 2^31).
    int32_t BucketOf(int32_t hash) const noexcept {
        uint64_t low = modMultiplier_ * static_cast<uint32_t>(hash);
        return static_cast<int32_t>(
            (static_cast<unsigned __int128>(low) * static_cast<uint32_t>(capacity_)) >> 64);
    }

    void Initialize(int32_t capacity) {
        int32_t size = MathUtil::GetPrimeForHashtable(capacity);
        auto buckets = std::make_unique<int32_t[]>(size);
        auto entries = std::make_unique<Entry[]>(size);
        std::fill(buckets.get(), buckets.get() + size, -1);
        buckets_ = std::move(buckets);
        entries_ = std::move(entries);
        SetCapacity(size);
        freeList_ = -1;
    }
    void SetCapacity(int32_t size) noexcept {
        capacity_ = size;
        modMultiplier_ = UINT64_MAX / static_cast<uint32_t>(size) + 1;
    }

    int32_t FindEntry(const K& key) const {
        CheckKeyNotNull(key);
        if (!buckets_)
            return -1;
        int32_t h = HashOf(key);
        for (int32_t i = buckets_[BucketOf(h)]; i >= 0; i = entries_[i].next) {
            const Entry& e = entries_[i];
            if (e.hashCode == h && KeyTraits::Equal(e.key, key, ignoreCase_))
                return i;
        }
        return -1;
    }

    void Insert(const K& key, V&& value, bool add) {
        CheckKeyNotNull(key);
        if (!buckets_)
            Initialize(0);
        int32_t h = HashOf(key);
        for (int32_t i = buckets_[BucketOf(h)]; i >= 0; i = entries_[i].next) {
            Entry& e = entries_[i];
            if (e.hashCode != h || !KeyTraits::Equal(e.key, key, ignoreCase_))
                continue;
            if (add)
                throw InvalidOperationException(u"A value with the specified key has already been added.");
            e.value = std::move(value);
            ++version_;
            return;
        }
        int32_t slot;
        if (freeCount_ > 0) {
            slot = freeList_;
            freeList_ = entries_[slot].next;
            --freeCount_;
        } else {
            if (count_ == capacity_)
                Resize();
            slot = count_++;
        }
        int32_t bucket = BucketOf(h);
        Entry& e = entries_[slot];
        e.hashCode = h;
        e.next = buckets_[bucket];
        e.key = key;
        e.value = std::move(value);
        buckets_[bucket] = slot;
        ++version_;
    }

    // Grows to the prime for twice the count and relinks the chains from the stored hashes.
    void Resize() {
        if (count_ > std::numeric_limits<int32_t>::max() / 2)
            throw OutOfMemoryException();
        int32_t size = MathUtil::GetPrimeForHashtable(2 * count_);
        auto buckets = std::make_unique<int32_t[]>(size);
        auto entries = std::make_unique<Entry[]>(size);
        std::fill(buckets.get(), buckets.get() + size, -1);
        std::move(entries_.get(), entries_.get() + count_, entries.get());
        buckets_ = std::move(buckets);
        entries_ = std::move(entries);
        SetCapacity(size);
        for (int32_t i = 0; i < count_; ++i) {
            int32_t bucket = BucketOf(entries_[i].hashCode);
            entries_[i].next = buckets_[bucket];
            buckets_[bucket] = i;
        }
    }

    std::unique_ptr<int32_t[]> buckets_;
    std::unique_ptr<Entry[]> entries_;
    uint64_t modMultiplier_ = 0;
    int32_t capacity_ = 0;
    int32_t count_ = 0;
    uint32_t version_ = 0;
    int32_t freeList_ = -1;
    int32_t freeCount_ = 0;
    bool ignoreCase_ = false;
};

using IntToIntDictionary = ChainedDictionary<int32_t, int32_t>;
using IntToCharDictionary = ChainedDictionary<int32_t, char16_t>;
template <typename TValue = Ref<Object>>
using IntToObjDictionary = ChainedDictionary<int32_t, TValue>;
using ByteToUIntDictionary = ChainedDictionary<uint8_t, uint32_t>;
using UIntToByteDictionary = ChainedDictionary<uint32_t, uint8_t>;
using StringToIntDictionary = ChainedDictionary<String, int32_t>;
using StringToCharDictionary = ChainedDictionary<String, char16_t>;
using StringToStringDictionary = ChainedDictionary<String, String>;
template <typename TValue = Ref<Object>>
using StringToObjDictionary = ChainedDictionary<String, TValue>;
template <typename TKey = Ref<Object>>
using ObjToIntDictionary = ChainedDictionary<TKey, int32_t>;
template <typename TKey = Ref<Object>>
using ObjToDoubleDictionary = ChainedDictionary<TKey, double>;
template <typename TValue = Ref<Object>>
using GuidToObjDictionary = ChainedDictionary<Guid, TValue>;
using GuidToIntDictionary = ChainedDictionary<Guid, int32_t>;

}  // namespace Quiren::Collections
