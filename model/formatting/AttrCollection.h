// The one storage form of formatting: a sorted map from integer attribute keys to attribute
// values, with a static table of defaults per subclass. A key that a collection lacks resolves to
// its class default; inheritance through styles and lists is done by the resolvers, not here.
//
// Values are plain (numbers, enumerations, strings, colours, toggles: immutable and shared) or
// objects. Complex objects (IComplexAttr) are deep-cloned whenever they are merged or copied into
// another collection, except where an operation says they are shared.
//
// Pooling: while a document is saved with memory optimisation, equal collections share one
// representative (see InternPool). A sharing collection empties its own arrays and redirects every
// read to the representative; every write first releases the collection from its pool entry, so
// pooling is invisible to readers and writers.
//
// Bad input: an unknown key has no default and `FetchAttr` of it raises InvalidOperationException
// "Requested default value for an unknown attribute {key}."; positions outside 0..Count-1 raise
// ArgumentOutOfRangeException ("index"); `Add` of a present key raises ArgumentException
// "duplicate"; null collections raise ArgumentNullException naming the parameter.
#pragma once

#include <cstdint>
#include <span>

#include "base/collections/SortedShortListIntegerFallback.h"
#include "base/core/Array.h"
#include "model/formatting/AttrValue.h"

namespace Quiren::Tarnel {

class IExpandedAttrSaver;
class InternPoolItem;

class AttrCollection : public Collections::SortedShortListIntegerFallbackT<AttrValue> {
    using Base = Collections::SortedShortListIntegerFallbackT<AttrValue>;

public:
    ~AttrCollection() override;

    // Reads (redirected to the representative while the collection shares a pool entry).
    [[nodiscard]] int32_t Count() const override;
    [[nodiscard]] int32_t GetKey(int32_t index) const override;
    [[nodiscard]] AttrValue GetByIndex(int32_t index) const override;
    [[nodiscard]] AttrValue Item(int32_t key) const override;
    [[nodiscard]] bool Contains(int32_t key) const override { return ContainsKey(key); }
    [[nodiscard]] bool ContainsKey(int32_t key) const override;
    [[nodiscard]] bool ContainsAnyKey(std::span<const int32_t> keys) const override;
    [[nodiscard]] int32_t IndexOfKey(int32_t key) const override;

    // Writes: each first releases the collection from its pool entry.
    void Add(int32_t key, AttrValue value) override;
    void SetItem(int32_t key, AttrValue value) override;
    void RemoveAt(int32_t index) override;
    void Remove(int32_t key) override;
    void Clear() override;

    // The stored value, or null when the key is absent.
    [[nodiscard]] AttrValue GetDirectAttr(int32_t key) const { return Item(key); }
    // The stored value, else the class default (an unknown key raises, see the file comment).
    [[nodiscard]] AttrValue FetchAttr(int32_t key) const;
    [[nodiscard]] AttrValue FetchInheritedAttr(int32_t key) const;
    // True when absent; false when present and the default is null; else whether the stored
    // value equals the default.
    [[nodiscard]] bool IsDefaultValue(int32_t key) const;
    [[nodiscard]] Array<int32_t> GetKeys() const;
    // Whether some entry's key is not in the sorted `keys` and its value is not an inherited
    // complex value.
    [[nodiscard]] bool ContainsNonInheritedAttrsNotInList(std::span<const int32_t> keys) const;

    void SetAttr(int32_t key, AttrValue value) { SetItem(key, std::move(value)); }
    // SetAttr when `set`, else Remove.
    void SetAttr(int32_t key, AttrValue value, bool set);
    void SetAttrIfNotNull(int32_t key, AttrValue value);
    void SetAttrNoOverride(int32_t key, AttrValue value);
    // Does nothing when the class default is not null and equals `value`; else SetAttr.
    void SetAttrIfNotDefault(int32_t key, AttrValue value);

    // Copies between collections; values are shared.
    void CopyTo(AttrCollection& target) const;
    void CopyTo(AttrCollection& target, int32_t key) const;
    void MoveTo(AttrCollection& target, int32_t key);
    void MirrorTo(AttrCollection& target, int32_t key) const;
    void MirrorTo(AttrCollection& target, std::span<const int32_t> keys) const;

    // Merges every entry into `target` in key order: inherited complex values are skipped,
    // expandable values merge with the target's, other complex values are deep-cloned (immutable
    // ones share themselves), toggles resolve against the target. With a saver, values go to it
    // instead of the target.
    void ExpandTo(AttrCollection* target) const {
        ExpandTo(target, static_cast<IExpandedAttrSaver*>(nullptr));
    }
    void ExpandTo(AttrCollection* target, bool withDefaults) const;
    void ExpandTo(AttrCollection* target, IExpandedAttrSaver* saver) const;
    // Only the listed keys, in array order; keys this lacks are skipped.
    void ExpandToInclusive(AttrCollection* target, const Array<int32_t>& keys) const;
    // Turns this expanded collection into its difference from `baseAttrs`.
    void Collapse(const AttrCollection* baseAttrs) { Collapse(baseAttrs, {}); }
    void Collapse(const AttrCollection* baseAttrs, std::span<const int32_t> skipKeys);
    // Removes the keys whose value equals `other`'s.
    void RemoveEquals(const AttrCollection& other);
    void RemoveGlobalDefaults() { RemoveEquals(GetDefaults()); }
    // Removes the bookkeeping keys; returns the keys as they were before.
    Array<int32_t> RemoveIgnorableOnCollapseValues();
    // Revision marks, rsids and other bookkeeping keys that carry no formatting.
    [[nodiscard]] static bool IsIgnoredOnCollapse(int32_t key) noexcept;

    // Object: equality of entries (inherited complex values on one side only do not count);
    // the hash folds the keys only.
    bool Equals(const Object* other) const override;
    int32_t GetHashCode() const override;
    // False when `b` is null. `ignoredKeys` is sorted.
    static bool Equals(const AttrCollection* a, const AttrCollection* b);
    static bool Equals(const AttrCollection& a, const AttrCollection& b,
                       std::span<const int32_t> ignoredKeys);
    // Keys and values outside the sorted `ignoredKeys`.
    [[nodiscard]] int32_t GetHashCode(std::span<const int32_t> ignoredKeys) const;

    // The static table of defaults of the subclass (itself an instance of the subclass).
    [[nodiscard]] virtual const AttrCollection& GetDefaults() const = 0;
    // A deep copy of the same class: complex values cloned, inherited complex values dropped.
    [[nodiscard]] virtual Ref<AttrCollection> CloneCore() const;
    template <typename T>
    [[nodiscard]] static Ref<T> Clone(const T& pr) {
        return StaticCast<T>(pr.CloneCore());
    }

    // Pooling (see the file comment): 0 NotInterned, 1 Pooled (the representative), 2 Interned
    // (reads go to the representative).
    enum class State : int32_t { NotInterned = 0, Pooled = 1, Interned = 2 };
    [[nodiscard]] State InternState() const noexcept;
    [[nodiscard]] InternPoolItem* PoolItem() const noexcept { return poolItem_.Get(); }
    void SetPoolItem(Ref<InternPoolItem> item) noexcept;
    // Releases the collection from its pool entry before a change. An immortal collection (a
    // static default table) refuses every change with InvalidOperationException.
    void BeforeChange();
    // Makes the collection and every object value in it immortal, so that they are frozen: for
    // the static default tables, which the whole process shares.
    void MakeImmortalDefaults() noexcept;

protected:
    AttrCollection() noexcept;
    // The empty copy behind CreateEmptyCopy: same class and capacity, no entries, not pooled.
    AttrCollection(const AttrCollection& other);

private:
    // The collection whose entries the reads see.
    [[nodiscard]] const AttrCollection& Source() const noexcept;
    void ExpandEntry(AttrCollection& target, int32_t key, const AttrValue& value,
                     IExpandedAttrSaver* saver) const;

    Ref<InternPoolItem> poolItem_;
};

}  // namespace Quiren::Tarnel
