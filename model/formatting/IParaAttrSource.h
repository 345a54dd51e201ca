// A holder of paragraph attributes (a paragraph attribute collection, a paragraph, a style, a
// conditional style, the document builder) as the paragraph resolution and the ParagraphFormat
// facade see it: one key at a time.
#pragma once

#include <cstdint>

#include "model/formatting/AttrValue.h"
#include "model/formatting/RevisionsView.h"

namespace Quiren::Tarnel {

class DocumentBase;

class IParaAttrSource {
public:
    virtual ~IParaAttrSource() = default;

    // The value stored on the source itself, or null.
    [[nodiscard]] virtual AttrValue GetDirectParaAttr(int32_t key) const = 0;
    // The same, seen before (Original) or after (Final) a tracked format change.
    [[nodiscard]] virtual AttrValue GetDirectParaAttr(int32_t key, RevisionsView revisionsView) const = 0;
    // What the source would show without its own value, ending at the static default of the key.
    [[nodiscard]] virtual AttrValue FetchInheritedParaAttr(int32_t key) const = 0;
    // The direct value if there is one, else the inherited one.
    [[nodiscard]] virtual AttrValue FetchParaAttr(int32_t key) const = 0;
    virtual void SetParaAttr(int32_t key, AttrValue value) = 0;
    virtual void RemoveParaAttr(int32_t key) = 0;
    virtual void ClearParaAttrs() = 0;
    // The document whose style sheet and revisions view the formatting facades over this source
    // read; null for a collection of its own (a node's document, a style's sheet's document).
    [[nodiscard]] virtual DocumentBase* FacadeDocument() const noexcept { return nullptr; }
};

}  // namespace Quiren::Tarnel
