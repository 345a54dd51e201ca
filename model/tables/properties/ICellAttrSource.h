// A holder of cell attributes (a cell, a table style) as the cell format facade and the table
// style's lookups see it: one key at a time.
#pragma once

#include <cstdint>

#include "model/formatting/AttrValue.h"

namespace Quiren::Tarnel::Tables {

class ICellAttrSource {
public:
    virtual ~ICellAttrSource() = default;
    // The value stored on the source itself, or null.
    [[nodiscard]] virtual AttrValue GetDirectCellAttr(int32_t key) const = 0;
    // The direct value, else the inherited one.
    [[nodiscard]] virtual AttrValue FetchCellAttr(int32_t key) const = 0;
    // What the source shows without its own value, ending at the static default of the key.
    [[nodiscard]] virtual AttrValue FetchInheritedCellAttr(int32_t key) const = 0;
    virtual void SetCellAttr(int32_t key, AttrValue value) = 0;
    virtual void ClearCellAttrs() = 0;
};

}  // namespace Quiren::Tarnel::Tables
