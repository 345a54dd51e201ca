// The owner of borders (a paragraph or page format, a font, cell and row formats, table styles)
// as borders and border collections reach it.
#pragma once

#include <cstdint>
#include <span>

#include "model/formatting/AttrValue.h"
#include "model/formatting/LineStyle.h"

namespace Quiren::Tarnel {

// One border an owner supports and the attribute key it is stored under.
struct BorderTypeKey {
    BorderType Type;
    int32_t Key;
};

class IBorderAttrSource {
public:
    virtual ~IBorderAttrSource() = default;
    // The value stored on the owner itself, or null.
    [[nodiscard]] virtual AttrValue GetDirectBorderAttr(int32_t key) const = 0;
    // The value the owner inherits (from styles or defaults).
    [[nodiscard]] virtual AttrValue FetchInheritedBorderAttr(int32_t key) const = 0;
    virtual void SetBorderAttr(int32_t key, AttrValue value) = 0;
    // The borders the owner supports, sorted by type; empty for an owner with a single border.
    [[nodiscard]] virtual std::span<const BorderTypeKey> PossibleBorderKeys() const = 0;
};

}  // namespace Quiren::Tarnel
