// The pool of equal attribute collections of one document while it is pooled. Pooling replaces
// each group of equal collections by one representative: the first collection of the group keeps
// its entries (state Pooled), every later one empties its arrays and reads through to it (state
// Interned). Releasing undoes that for one collection, so that a write to a pooled collection
// changes no other collection.
//
// Collections that hold an inherited complex value, or a complex value that cannot announce its
// changes (not an InternableComplexAttr), are never pooled. A pool that goes away releases its
// representatives; collections still sharing an entry then keep reading it until their next write.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "base/core/Object.h"

namespace Quiren::Tarnel {

class AttrCollection;
class InternPoolItem;

class InternPool {
public:
    InternPool() = default;
    InternPool(const InternPool&) = delete;
    InternPool& operator=(const InternPool&) = delete;
    ~InternPool();

    // Pools one collection (nothing for an empty, already pooled or unpoolable collection).
    void Add(AttrCollection& collection);
    // Releases one collection: UnPool for a representative, UnIntern for a sharer.
    static void Remove(AttrCollection& collection);
    // A sharer takes a private copy of the representative's entries.
    static void UnIntern(AttrCollection& collection);
    // A representative leaves; when others share its entry, a clone takes its place.
    static void UnPool(AttrCollection& collection);

    [[nodiscard]] size_t SizeForTesting() const noexcept { return pool_.size(); }

private:
    struct Hash {
        size_t operator()(const AttrCollection* c) const noexcept;
    };
    struct Equal {
        bool operator()(const AttrCollection* a, const AttrCollection* b) const noexcept;
    };
    static bool IsPoolable(const AttrCollection& collection);

    // Representatives, keyed by their content; each entry holds its representative.
    std::unordered_map<const AttrCollection*, Ref<InternPoolItem>, Hash, Equal> pool_;
    int32_t nextId_ = 1;
};

}  // namespace Quiren::Tarnel
