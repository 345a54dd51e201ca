// The base of the complex attribute values that may live in a pooled collection (borders,
// shading, tab stops, line spacing, heights, font names). A mutable subclass calls
// NotifyChanging before each change, which releases the collection it belongs to from its pool
// entry, so that the change reaches that collection alone.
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

private:
    AttrCollection* owner_ = nullptr;  // not owned; a pooled representative, detached when it leaves
};

}  // namespace Quiren::Tarnel
