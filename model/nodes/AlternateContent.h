// The fallback branch of a markup-compatibility alternate-content block, kept as a complex run
// attribute of a shape together with the `Requires` value of the chosen branch.
//
// The fallback subtree belongs to the shape's own document and is held without pinning it (a
// run attribute of the document must not keep the document alive); the holder must not outlive
// that document. Equality is identity.
#pragma once

#include <cstdint>

#include "base/core/String.h"
#include "model/formatting/IComplexAttr.h"
#include "model/nodes/CompositeNode.h"
#include "model/nodes/Node.h"

namespace Quiren::Tarnel {

class AlternateContent : public Object, public IComplexAttr {
public:
    static Ref<AlternateContent> Create() { return Ref<AlternateContent>(new AlternateContent()); }

    // May be null.
    [[nodiscard]] CompositeNode* FallBack() const noexcept { return fallBack_.Get(); }
    void SetFallBack(CompositeNode* value) noexcept { fallBack_.Reset(value); }
    [[nodiscard]] const String& Requires() const noexcept { return requires_; }
    void SetRequires(const String& value) noexcept { requires_ = value; }

    // IComplexAttr: not inherited through styles; a copy with a deep clone of the fallback and
    // the same `Requires`.
    bool IsInheritedComplexAttr() const override { return false; }
    Ref<Object> DeepCloneComplexAttr() const override;

    // Object: identity equality; the hash folds the fallback's class and `Requires`, so equal
    // holders that are not the same object share a hash.
    int32_t GetHashCode() const override;

private:
    AlternateContent() = default;

    NodeOwner<CompositeNode> fallBack_;
    String requires_;
};

}  // namespace Quiren::Tarnel
