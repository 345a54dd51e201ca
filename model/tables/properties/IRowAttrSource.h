// A holder of row and table attributes (a row, a table style) as the row format facade and the
// table style's lookups see it: one key at a time.
#pragma once

#include <cstdint>

#include "model/formatting/AttrValue.h"

namespace Quiren::Tarnel::Tables {

class IRowAttrSource {
public:
    virtual ~IRowAttrSource() = default;
    // The value stored on the source itself, or null.
    [[nodiscard]] virtual AttrValue GetDirectRowAttr(int32_t key) const = 0;
    // The direct value, else the inherited one.
    [[nodiscard]] virtual AttrValue FetchRowAttr(int32_t key) const = 0;
    // What the source shows without its own value, ending at the static default of the key.
    [[nodiscard]] virtual AttrValue FetchInheritedRowAttr(int32_t key) const = 0;
    virtual void SetRowAttr(int32_t key, AttrValue value) = 0;
    virtual void ClearRowAttrs() = 0;
    virtual void ResetToDefaultAttrs() = 0;
};

}  // namespace Quiren::Tarnel::Tables
