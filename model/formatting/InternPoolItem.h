// One entry of an attribute pool: the representative collection that keeps its entries, and the
// number of collections that share it besides the representative.
#pragma once

#include <cstdint>

#include "base/core/Object.h"
#include "model/formatting/AttrCollection.h"

namespace Quiren::Tarnel {

class InternPool;

class InternPoolItem : public Object {
public:
    InternPoolItem(InternPool* pool, int32_t id) noexcept : pool_(pool), id_(id) {}

    [[nodiscard]] AttrCollection* Item() const noexcept { return item_.Get(); }
    void SetItem(Ref<AttrCollection> item) noexcept { item_ = std::move(item); }
    // The pool that made the entry; null once that pool is gone.
    [[nodiscard]] InternPool* Pool() const noexcept { return pool_; }
    void DetachPool() noexcept { pool_ = nullptr; }
    [[nodiscard]] int32_t ReferenceCount() const noexcept { return referenceCount_; }
    void SetReferenceCount(int32_t value) noexcept { referenceCount_ = value; }
    [[nodiscard]] int32_t Id() const noexcept { return id_; }

private:
    Ref<AttrCollection> item_;
    InternPool* pool_;  // not owned; cleared by the pool when it goes
    int32_t referenceCount_ = 0;
    int32_t id_;
};

}  // namespace Quiren::Tarnel
