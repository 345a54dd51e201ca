// The owner of a shading (a font, a paragraph format, a cell format, a table or conditional
// style) as an inherited Shading reads it.
#pragma once

#include <cstdint>

#include "model/formatting/AttrValue.h"

namespace Quiren::Tarnel {

class IShadingAttrSource {
public:
    virtual ~IShadingAttrSource() = default;
    // The shading the owner inherits for the key (from styles or defaults).
    [[nodiscard]] virtual AttrValue FetchInheritedShadingAttr(int32_t key) const = 0;
};

}  // namespace Quiren::Tarnel
