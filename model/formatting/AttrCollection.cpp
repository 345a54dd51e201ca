#include "model/formatting/AttrCollection.h"

#include <algorithm>
#include <vector>

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "model/formatting/IComplexAttr.h"
#include "model/formatting/InternPool.h"
#include "model/formatting/InternPoolItem.h"

namespace Quiren::Tarnel {

namespace {

IComplexAttr* AsComplex(const AttrValue& value) noexcept {
    return value.As<IComplexAttr>();
}

bool IsInheritedComplex(const AttrValue& value) {
    IComplexAttr* complex = AsComplex(value);
    return complex && complex->IsInheritedComplexAttr();
}

// Complex values are copied as independent copies (immutable ones answer themselves).
AttrValue CloneValue(const AttrValue& value) {
    IComplexAttr* complex = AsComplex(value);
    return complex ? AttrValue::FromObject(complex->DeepCloneComplexAttr()) : value;
}

bool InSortedKeys(std::span<const int32_t> sortedKeys, int32_t key) noexcept {
    return std::binary_search(sortedKeys.begin(), sortedKeys.end(), key);
}

struct Entry {
    int32_t key;
    AttrValue value;
};

std::vector<Entry> Snapshot(const AttrCollection& c) {
    std::vector<Entry> entries;
    int32_t count = c.Count();
    entries.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i)
        entries.push_back({c.GetKey(i), c.GetByIndex(i)});
    return entries;
}

}  // namespace

AttrCollection::AttrCollection() noexcept = default;

AttrCollection::AttrCollection(const AttrCollection& other) : Base(other) {}

AttrCollection::~AttrCollection() {
    if (InternState() == State::Interned)
        poolItem_->SetReferenceCount(poolItem_->ReferenceCount() - 1);
}

const AttrCollection& AttrCollection::Source() const noexcept {
    if (poolItem_) {
        AttrCollection* item = poolItem_->Item();
        if (item && item != this)
            return *item;
    }
    return *this;
}

AttrCollection::State AttrCollection::InternState() const noexcept {
    if (!poolItem_)
        return State::NotInterned;
    return poolItem_->Item() == this ? State::Pooled : State::Interned;
}

void AttrCollection::SetPoolItem(Ref<InternPoolItem> item) noexcept {
    poolItem_ = std::move(item);
}

void AttrCollection::BeforeChange() {
    // The static default tables are shared by the whole process: never changed once published.
    if (IsImmortal())
        throw InvalidOperationException();
    if (poolItem_)
        InternPool::Remove(*this);
}

// Reads.

int32_t AttrCollection::Count() const {
    return Source().Base::Count();
}

int32_t AttrCollection::GetKey(int32_t index) const {
    return Source().Base::GetKey(index);
}

AttrValue AttrCollection::GetByIndex(int32_t index) const {
    return Source().Base::GetByIndex(index);
}

AttrValue AttrCollection::Item(int32_t key) const {
    return Source().Base::Item(key);
}

bool AttrCollection::ContainsKey(int32_t key) const {
    return Source().Base::IndexOfKey(key) >= 0;
}

bool AttrCollection::ContainsAnyKey(std::span<const int32_t> keys) const {
    const AttrCollection& source = Source();
    return std::any_of(keys.begin(), keys.end(),
                       [&](int32_t key) { return source.Base::IndexOfKey(key) >= 0; });
}

int32_t AttrCollection::IndexOfKey(int32_t key) const {
    return Source().Base::IndexOfKey(key);
}

// Writes.

void AttrCollection::Add(int32_t key, AttrValue value) {
    BeforeChange();
    Base::Add(key, std::move(value));
}

void AttrCollection::SetItem(int32_t key, AttrValue value) {
    BeforeChange();
    Base::SetItem(key, std::move(value));
}

void AttrCollection::RemoveAt(int32_t index) {
    BeforeChange();
    Base::RemoveAt(index);
}

void AttrCollection::Remove(int32_t key) {
    BeforeChange();
    Base::Remove(key);
}

void AttrCollection::Clear() {
    BeforeChange();
    Base::Clear();
}

// Lookups with defaults.

AttrValue AttrCollection::FetchAttr(int32_t key) const {
    AttrValue value = GetDirectAttr(key);
    return value.IsNull() ? FetchInheritedAttr(key) : value;
}

AttrValue AttrCollection::FetchInheritedAttr(int32_t key) const {
    const AttrCollection& defaults = GetDefaults();
    int32_t index = defaults.IndexOfKey(key);
    if (index < 0)
        throw InvalidOperationException(
            Format(u"Requested default value for an unknown attribute {0}.", key));
    return defaults.GetByIndex(index);
}

bool AttrCollection::IsDefaultValue(int32_t key) const {
    int32_t index = IndexOfKey(key);
    if (index < 0)
        return true;
    AttrValue defaultValue = FetchInheritedAttr(key);
    if (defaultValue.IsNull())
        return false;
    return GetByIndex(index).Equals(defaultValue);
}

Array<int32_t> AttrCollection::GetKeys() const {
    Array<int32_t> keys(Count());
    for (int32_t i = 0; i < keys.Length(); ++i)
        keys.Data()[i] = GetKey(i);
    return keys;
}

bool AttrCollection::ContainsNonInheritedAttrsNotInList(std::span<const int32_t> keys) const {
    int32_t count = Count();
    for (int32_t i = 0; i < count; ++i)
        if (!InSortedKeys(keys, GetKey(i)) && !IsInheritedComplex(GetByIndex(i)))
            return true;
    return false;
}

void AttrCollection::SetAttr(int32_t key, AttrValue value, bool set) {
    if (set)
        SetAttr(key, std::move(value));
    else
        Remove(key);
}

void AttrCollection::SetAttrIfNotNull(int32_t key, AttrValue value) {
    if (!value.IsNull())
        SetAttr(key, std::move(value));
}

void AttrCollection::SetAttrNoOverride(int32_t key, AttrValue value) {
    if (!ContainsKey(key))
        SetAttr(key, std::move(value));
}

void AttrCollection::SetAttrIfNotDefault(int32_t key, AttrValue value) {
    AttrValue defaultValue = FetchInheritedAttr(key);
    if (!defaultValue.IsNull() && value.Equals(defaultValue))
        return;
    SetAttr(key, std::move(value));
}

// Copies.

void AttrCollection::CopyTo(AttrCollection& target) const {
    if (&target == this)
        return;
    for (int32_t i = 0; i < Count(); ++i)
        target.SetAttr(GetKey(i), GetByIndex(i));
}

void AttrCollection::CopyTo(AttrCollection& target, int32_t key) const {
    AttrValue value = GetDirectAttr(key);
    if (!value.IsNull())
        target.SetAttr(key, std::move(value));
}

void AttrCollection::MoveTo(AttrCollection& target, int32_t key) {
    AttrValue value = GetDirectAttr(key);
    if (value.IsNull())
        return;
    Remove(key);
    target.SetAttr(key, std::move(value));
}

void AttrCollection::MirrorTo(AttrCollection& target, int32_t key) const {
    AttrValue value = GetDirectAttr(key);
    if (value.IsNull())
        target.Remove(key);
    else
        target.SetAttr(key, std::move(value));
}

void AttrCollection::MirrorTo(AttrCollection& target, std::span<const int32_t> keys) const {
    for (int32_t key : keys)
        MirrorTo(target, key);
}

// Merging.

void AttrCollection::ExpandEntry(AttrCollection& target, int32_t key, const AttrValue& value,
                                 IExpandedAttrSaver* saver) const {
    AttrValue resolved = value;
    if (Object* object = value.GetObject()) {
        if (auto* complex = dynamic_cast<IComplexAttr*>(object)) {
            if (complex->IsInheritedComplexAttr())
                return;
            if (auto* expandable = dynamic_cast<IExpandableAttr*>(object))
                resolved = expandable->Expand(target.GetDirectAttr(key));
            else
                resolved = AttrValue::FromObject(complex->DeepCloneComplexAttr());
        }
    } else if (value.GetKind() == AttrValue::Kind::BoolEx) {
        resolved = AttrValue::FromBoolEx(value.AsBoolEx().ResolveFetchAttr(target, key));
    }
    if (saver)
        saver->Save(target, key, resolved);
    else
        target.SetItem(key, std::move(resolved));
}

void AttrCollection::ExpandTo(AttrCollection* target, IExpandedAttrSaver* saver) const {
    if (!target)
        throw ArgumentNullException(u"dstAttrs");
    if (target == this) {
        for (const Entry& e : Snapshot(*this))
            ExpandEntry(*target, e.key, e.value, saver);
        return;
    }
    // Hot in resolution: no copy of the entries. Writing to the target never changes this
    // collection's entries (pooling moves a shared entry to an equal clone).
    for (int32_t i = 0; i < Count(); ++i)
        ExpandEntry(*target, GetKey(i), GetByIndex(i), saver);
}

void AttrCollection::ExpandTo(AttrCollection* target, bool withDefaults) const {
    if (!target)
        throw ArgumentNullException(u"dstAttrs");
    if (withDefaults)
        GetDefaults().ExpandTo(target);
    ExpandTo(target);
}

void AttrCollection::ExpandToInclusive(AttrCollection* target, const Array<int32_t>& keys) const {
    if (!target)
        throw ArgumentNullException(u"dstAttrs");
    if (keys.IsNull())
        throw ArgumentNullException(u"keys");
    for (int32_t key : keys) {
        int32_t index = IndexOfKey(key);
        if (index >= 0)
            ExpandEntry(*target, key, GetByIndex(index), nullptr);
    }
}

void AttrCollection::Collapse(const AttrCollection* baseAttrs, std::span<const int32_t> skipKeys) {
    if (!baseAttrs)
        throw ArgumentNullException(u"baseAttrs");
    for (const Entry& e : Snapshot(*baseAttrs)) {
        if (IsIgnoredOnCollapse(e.key) ||
            std::find(skipKeys.begin(), skipKeys.end(), e.key) != skipKeys.end())
            continue;
        int32_t index = IndexOfKey(e.key);
        if (index < 0) {
            // This collection now overrides the base with the default explicitly.
            AttrValue defaultValue = CloneValue(FetchInheritedAttr(e.key));
            if (auto* expandable = defaultValue.As<IExpandableAttr>())
                expandable->Collapse(e.value);
            SetAttr(e.key, std::move(defaultValue));
            continue;
        }
        AttrValue value = GetByIndex(index);
        auto* custom = value.As<ICustomEquality>();
        bool same = custom ? custom->HasSameValue(e.value.GetObject()) : e.value.Equals(value);
        if (same)
            Remove(e.key);
        else if (auto* expandable = value.As<IExpandableAttr>())
            expandable->Collapse(e.value);
    }
}

void AttrCollection::RemoveEquals(const AttrCollection& other) {
    for (const Entry& e : Snapshot(other)) {
        if (e.value.IsNull())
            continue;
        int32_t index = IndexOfKey(e.key);
        if (index >= 0 && e.value.Equals(GetByIndex(index)))
            Remove(e.key);
    }
}

Array<int32_t> AttrCollection::RemoveIgnorableOnCollapseValues() {
    Array<int32_t> keys = GetKeys();
    for (int32_t key : keys)
        if (IsIgnoredOnCollapse(key))
            Remove(key);
    return keys;
}

bool AttrCollection::IsIgnoredOnCollapse(int32_t key) noexcept {
    switch (key) {
        case 12:
        case 13:
        case 14:
        case 15:
        case 30:
        case 40:
        case 890:
        case 1125:
        case 1580:
        case 1610:
        case 1620:
        case 1630:
        case 1640:
        case 5103:
        case 5106:
        case 5107:
        case 9999:
        case 10010:
            return true;
        default:
            return false;
    }
}

// Identity.

bool AttrCollection::Equals(const Object* other) const {
    auto* collection = dynamic_cast<const AttrCollection*>(other);
    if (!collection)
        return false;
    return collection == this || Equals(*this, *collection, {});
}

bool AttrCollection::Equals(const AttrCollection* a, const AttrCollection* b) {
    if (!a || !b)
        return false;
    return a == b || Equals(*a, *b, {});
}

bool AttrCollection::Equals(const AttrCollection& a, const AttrCollection& b,
                            std::span<const int32_t> ignoredKeys) {
    int32_t countA = a.Count();
    int32_t countB = b.Count();
    int32_t i = 0;
    int32_t j = 0;
    while (true) {
        while (i < countA && InSortedKeys(ignoredKeys, a.GetKey(i)))
            ++i;
        while (j < countB && InSortedKeys(ignoredKeys, b.GetKey(j)))
            ++j;
        if (i == countA && j == countB)
            return true;
        bool extraInA;
        if (i < countA && j < countB) {
            int32_t keyA = a.GetKey(i);
            int32_t keyB = b.GetKey(j);
            if (keyA == keyB) {
                if (!a.GetByIndex(i).Equals(b.GetByIndex(j)))
                    return false;
                ++i;
                ++j;
                continue;
            }
            extraInA = !b.ContainsKey(keyA);
        } else {
            extraInA = i < countA;
        }
        // An extra entry is acceptable only when it merely marks inheritance.
        if (extraInA) {
            if (!IsInheritedComplex(a.GetByIndex(i++)))
                return false;
        } else {
            if (!IsInheritedComplex(b.GetByIndex(j++)))
                return false;
        }
    }
}

int32_t AttrCollection::GetHashCode() const {
    int32_t h = 0;
    int32_t count = Count();
    for (int32_t i = 0; i < count; ++i) {
        uint32_t mixed = (static_cast<uint32_t>(h) + static_cast<uint32_t>(GetKey(i))) * 1025u;
        h = static_cast<int32_t>(mixed);
        h ^= h >> 6;  // arithmetic shift
    }
    return h;
}

int32_t AttrCollection::GetHashCode(std::span<const int32_t> ignoredKeys) const {
    uint32_t h = 0;
    int32_t count = Count();
    for (int32_t i = 0; i < count; ++i) {
        int32_t key = GetKey(i);
        if (InSortedKeys(ignoredKeys, key))
            continue;
        h = h * 397u ^ static_cast<uint32_t>(key);
        AttrValue value = GetByIndex(i);
        if (!value.IsNull() && !IsInheritedComplex(value))
            h = h * 397u ^ static_cast<uint32_t>(value.GetHashCode());
    }
    return static_cast<int32_t>(h);
}

Ref<AttrCollection> AttrCollection::CloneCore() const {
    const AttrCollection& source = Source();
    Ref<AttrCollection> copy = StaticCast<AttrCollection>(source.CreateEmptyCopy());
    int32_t count = source.Base::Count();
    for (int32_t i = 0; i < count; ++i) {
        AttrValue value = source.Base::GetByIndex(i);
        if (IsInheritedComplex(value))
            continue;
        copy->Base::SetItem(source.Base::GetKey(i), CloneValue(value));
    }
    return copy;
}

void AttrCollection::MakeImmortalDefaults() noexcept {
    for (int32_t i = 0; i < Count(); ++i)
        if (Object* value = GetByIndex(i).GetObject())
            value->MakeImmortal();
    MakeImmortal();
}

}  // namespace Quiren::Tarnel
