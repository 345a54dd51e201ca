// The interfaces that attribute value objects implement to take part in merging, copying and
// comparing attribute collections.
#pragma once

#include <cstdint>

#include "base/core/Object.h"
#include "model/formatting/AttrValue.h"

namespace Quiren::Tarnel {

class AttrCollection;

// A value object with structure (borders, shading, tab stops, revisions, ...).
class IComplexAttr {
public:
    virtual ~IComplexAttr() = default;
    // True for a value that only marks that the value is to be taken from the style.
    [[nodiscard]] virtual bool IsInheritedComplexAttr() const = 0;
    // An independent copy. Immutable values (font names) answer themselves.
    [[nodiscard]] virtual Ref<Object> DeepCloneComplexAttr() const = 0;
};

// The comparison used when collapsing, where a value's own Equals is too strict.
class ICustomEquality {
public:
    virtual ~ICustomEquality() = default;
    [[nodiscard]] virtual bool HasSameValue(const Object* other) const = 0;
};

// A value that merges with the value it overrides (tab stops) instead of replacing it.
class IExpandableAttr {
public:
    virtual ~IExpandableAttr() = default;
    // A new value: `baseValue` (may be null) with this value's items applied on top.
    [[nodiscard]] virtual AttrValue Expand(const AttrValue& baseValue) const = 0;
    // Turns this value, in place, into the difference from `baseValue`.
    virtual void Collapse(const AttrValue& baseValue) = 0;
};

// A sink that ExpandTo hands each resolved value to instead of writing it.
class IExpandedAttrSaver {
public:
    virtual ~IExpandedAttrSaver() = default;
    virtual void Save(AttrCollection& target, int32_t key, const AttrValue& value) = 0;
};

}  // namespace Quiren::Tarnel
