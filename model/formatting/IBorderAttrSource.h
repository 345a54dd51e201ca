// The owner of borders (a paragraph or page format, a font, cell and row formats, table styles)
// as borders and border collections reach it.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/core/Object.h"

#include "model/formatting/AttrValue.h"
#include "model/formatting/LineStyle.h"

namespace Quiren::Tarnel {

// One border an owner supports and the attribute key it is stored under.
struct BorderTypeKey {
    BorderType Type;
    int32_t Key;
};

class Border;

class IBorderAttrSource {
public:
    IBorderAttrSource();
    IBorderAttrSource(const IBorderAttrSource&) = delete;
    IBorderAttrSource& operator=(const IBorderAttrSource&) = delete;
    // Borders still inheriting through the source stop inheriting (they then read as cleared
    // borders) instead of reaching a source that has gone. Defined with Border.
    virtual ~IBorderAttrSource();
    // The value stored on the owner itself, or null.
    [[nodiscard]] virtual AttrValue GetDirectBorderAttr(int32_t key) const = 0;
    // The value the owner inherits (from styles or defaults).
    [[nodiscard]] virtual AttrValue FetchInheritedBorderAttr(int32_t key) const = 0;
    virtual void SetBorderAttr(int32_t key, AttrValue value) = 0;
    // The borders the owner supports, sorted by type; empty for an owner with a single border.
    [[nodiscard]] virtual std::span<const BorderTypeKey> PossibleBorderKeys() const = 0;

private:
    friend class Border;

    // The borders linked to this source; entries no longer linked, or held by nothing else, are
    // dropped as new ones come.
    std::vector<Ref<Border>> linkedBorders_;
};

}  // namespace Quiren::Tarnel
