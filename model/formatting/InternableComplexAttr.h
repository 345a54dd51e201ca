// The base of the complex attribute values that may live in a pooled collection (borders,
// shading, tab stops, line spacing, heights, font names). A mutable subclass calls
// NotifyChanging before each change, which releases the collection it belongs to from its pool
// entry, so that the change reaches that collection alone.
//
// A value shared by the whole process (a class default, the empty border) is immortal and frozen:
// NotifyChanging and CheckNotFrozen raise InvalidOperationException for it.
#pragma once

#include "base/core/Object.h"
#include "model/formatting/IComplexAttr.h"

namespace Quiren::Tarnel {

class AttrCollection;

class InternableComplexAttr : public Object, public IComplexAttr {
public:
    // The pooled collection the value belongs to; null when none.
    [[nodiscard]] AttrCollection* Owner() const noexcept { return owner_; }
    void Attach(AttrCollection* collection) noexcept { owner_ = collection; }
    void Detach() noexcept { owner_ = nullptr; }
    // Releases the owner from its pool entry, then forgets it.
    void NotifyChanging();

protected:
    InternableComplexAttr() noexcept = default;
    // For changes that need no release from the pool (raw setters).
    void CheckNotFrozen() const;

private:
    AttrCollection* owner_ = nullptr;  // not owned; a pooled representative, detached when it leaves
};

}  // namespace Quiren::Tarnel
