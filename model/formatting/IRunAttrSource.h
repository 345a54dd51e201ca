// A holder of run attributes (a run attribute collection, an inline node, a paragraph mark, a
// style, a list level, ...) as the run resolution and the Font facade see it: one key at a time.
#pragma once

#include <cstdint>

#include "model/formatting/AttrValue.h"
#include "model/formatting/RevisionsView.h"

namespace Quiren::Tarnel {

class DocumentBase;

class IRunAttrSource {
public:
    virtual ~IRunAttrSource() = default;

    // The value stored on the source itself, or null.
    [[nodiscard]] virtual AttrValue GetDirectRunAttr(int32_t key) const = 0;
    // The same, seen before (Original) or after (Final) a tracked format change.
    [[nodiscard]] virtual AttrValue GetDirectRunAttr(int32_t key, RevisionsView revisionsView) const = 0;
    // What the source would show without its own value: styles, document defaults and, last,
    // the static default of the key.
    [[nodiscard]] virtual AttrValue FetchInheritedRunAttr(int32_t key) const = 0;
    virtual void SetRunAttr(int32_t key, AttrValue value) = 0;
    virtual void RemoveRunAttr(int32_t key) = 0;
    virtual void ClearRunAttrs() = 0;
    // The document whose style sheet and revisions view the formatting facades over this source
    // read; null for a collection of its own (a node's document, a style's sheet's document).
    [[nodiscard]] virtual DocumentBase* FacadeDocument() const noexcept { return nullptr; }
};

}  // namespace Quiren::Tarnel
