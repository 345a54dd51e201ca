#include "model/formatting/InternPool.h"

#include <vector>

#include "model/formatting/AttrCollection.h"
#include "model/formatting/InternPoolItem.h"
#include "model/formatting/InternableComplexAttr.h"

namespace Quiren::Tarnel {

namespace {

// Attaches (or detaches) the internable values of a representative, so that a change made in
// place to one of them releases the representative first.
void SetOwner(AttrCollection& collection, AttrCollection* owner) {
    int32_t count = collection.Count();
    for (int32_t i = 0; i < count; ++i) {
        if (auto* internable = collection.GetByIndex(i).As<InternableComplexAttr>())
            internable->Attach(owner);
    }
}

}  // namespace

size_t InternPool::Hash::operator()(const AttrCollection* c) const noexcept {
    return static_cast<uint32_t>(c->GetHashCode());
}

bool InternPool::Equal::operator()(const AttrCollection* a, const AttrCollection* b) const noexcept {
    return a == b || AttrCollection::Equals(*a, *b, {});
}

InternPool::~InternPool() {
    // Representatives leave; entries still shared keep a clone, which nothing writes to.
    std::vector<Ref<AttrCollection>> representatives;
    representatives.reserve(pool_.size());
    for (auto& [collection, item] : pool_)
        representatives.emplace_back(item->Item());
    for (Ref<AttrCollection>& representative : representatives)
        if (representative->InternState() == AttrCollection::State::Pooled)
            UnPool(*representative);
    for (auto& [collection, item] : pool_) {
        item->DetachPool();
        AttrCollection* clone = item->Item();
        SetOwner(*clone, nullptr);
        clone->SetPoolItem(nullptr);  // breaks the clone's link back to its entry
    }
}

bool InternPool::IsPoolable(const AttrCollection& collection) {
    int32_t count = collection.Count();
    for (int32_t i = 0; i < count; ++i) {
        AttrValue value = collection.GetByIndex(i);
        auto* complex = value.As<IComplexAttr>();
        if (!complex)
            continue;
        if (!value.As<InternableComplexAttr>() || complex->IsInheritedComplexAttr())
            return false;
    }
    return true;
}

void InternPool::Add(AttrCollection& collection) {
    if (collection.Count() == 0 || collection.InternState() != AttrCollection::State::NotInterned)
        return;
    if (!IsPoolable(collection))
        return;
    auto found = pool_.find(&collection);
    if (found != pool_.end()) {
        Ref<InternPoolItem> item = found->second;
        item->SetReferenceCount(item->ReferenceCount() + 1);
        collection.Clear();
        collection.SetPoolItem(std::move(item));
        return;
    }
    auto item = MakeRef<InternPoolItem>(this, nextId_++);
    item->SetItem(Ref<AttrCollection>(&collection));
    SetOwner(collection, &collection);
    collection.SetPoolItem(item);
    pool_.emplace(&collection, std::move(item));
}

void InternPool::Remove(AttrCollection& collection) {
    switch (collection.InternState()) {
        case AttrCollection::State::Pooled:
            return UnPool(collection);
        case AttrCollection::State::Interned:
            return UnIntern(collection);
        default:
            return;
    }
}

void InternPool::UnIntern(AttrCollection& collection) {
    Ref<InternPoolItem> item(collection.PoolItem());
    item->SetReferenceCount(item->ReferenceCount() - 1);
    collection.SetPoolItem(nullptr);
    const AttrCollection& source = *item->Item();
    int32_t count = source.Count();
    for (int32_t i = 0; i < count; ++i) {
        AttrValue value = source.GetByIndex(i);
        if (auto* internable = value.As<InternableComplexAttr>()) {
            if (internable->IsInheritedComplexAttr())
                continue;
            Ref<Object> copy = internable->DeepCloneComplexAttr();
            if (auto* copied = dynamic_cast<InternableComplexAttr*>(copy.Get());
                copied && copied != internable)
                copied->Detach();
            value = AttrValue::FromObject(std::move(copy));
        }
        collection.SetItem(source.GetKey(i), std::move(value));
    }
}

void InternPool::UnPool(AttrCollection& collection) {
    Ref<AttrCollection> keep(&collection);  // the entry may hold the last reference
    Ref<InternPoolItem> item(collection.PoolItem());
    InternPool* pool = item->Pool();
    if (pool)
        pool->pool_.erase(&collection);
    collection.SetPoolItem(nullptr);
    SetOwner(collection, nullptr);
    if (item->ReferenceCount() == 0) {
        item->SetItem(nullptr);
        return;
    }
    // The sharers keep reading the same values, now from a clone.
    Ref<AttrCollection> clone = collection.CloneCore();
    clone->SetPoolItem(item);
    item->SetItem(clone);
    if (pool)
        pool->pool_.emplace(clone.Get(), item);
}

}  // namespace Quiren::Tarnel
