// What holds section formatting (a section, its attribute collection, the document) as the page
// setup facade, the note options and the readers reach it: one key at a time.
#pragma once

#include <cstdint>

#include "model/formatting/AttrValue.h"
#include "model/formatting/RevisionsView.h"

namespace Quiren::Tarnel {

class ISectionAttrSource {
public:
    virtual ~ISectionAttrSource() = default;
    // The value set on the holder itself, or null.
    [[nodiscard]] virtual AttrValue GetDirectSectionAttr(int32_t key) const = 0;
    [[nodiscard]] virtual AttrValue GetDirectSectionAttr(int32_t key, RevisionsView view) const = 0;
    // The value the holder falls back to when it has none of its own.
    [[nodiscard]] virtual AttrValue FetchInheritedSectionAttr(int32_t key) const = 0;
    // The direct value, else the inherited one.
    [[nodiscard]] virtual AttrValue FetchSectionAttr(int32_t key) const = 0;
    [[nodiscard]] virtual AttrValue FetchSectionAttr(int32_t key, RevisionsView view) const = 0;
    virtual void SetSectionAttr(int32_t key, AttrValue value) = 0;
    virtual void SetSectionAttr(int32_t key, AttrValue value, RevisionsView view) = 0;
    // Removes every direct value.
    virtual void ClearSectionAttrs() = 0;
};

}  // namespace Quiren::Tarnel
