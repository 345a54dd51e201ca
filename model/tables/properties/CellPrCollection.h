// The cell formatting of a row as the binary and RTF readers state it before the cells exist
// (key 5100 of a row's TablePr): one CellPr per cell, in order.
#pragma once

#include <cstdint>
#include <vector>

#include "base/core/Object.h"
#include "model/formatting/IComplexAttr.h"
#include "model/tables/properties/CellPr.h"

namespace Quiren::Tarnel::Tables {

class CellPrCollection final : public Object, public IComplexAttr {
public:
    [[nodiscard]] int32_t Count() const noexcept { return static_cast<int32_t>(items_.size()); }
    // A null set raises ArgumentNullException ("cellPr").
    void Add(Ref<CellPr> cellPr);
    // A position outside 0..Count raises ArgumentOutOfRangeException ("index").
    void Insert(int32_t index, Ref<CellPr> cellPr);
    // A position outside 0..Count-1 raises ArgumentOutOfRangeException ("index").
    [[nodiscard]] CellPr* Item(int32_t index) const;
    // Replaces the entry, growing the collection with empty sets up to the position.
    void SetItem(int32_t index, Ref<CellPr> cellPr);
    [[nodiscard]] auto begin() const noexcept { return items_.begin(); }
    [[nodiscard]] auto end() const noexcept { return items_.end(); }

    // IComplexAttr:
    bool IsInheritedComplexAttr() const override { return false; }
    Ref<Object> DeepCloneComplexAttr() const override;

private:
    std::vector<Ref<CellPr>> items_;
};

}  // namespace Quiren::Tarnel::Tables
