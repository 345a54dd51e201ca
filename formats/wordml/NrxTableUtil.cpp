#include "formats/wordml/NrxTableUtil.h"

#include <limits>
#include <unordered_set>

#include "model/nodes/DocumentBase.h"
#include "model/styles/StyleCollection.h"
#include "model/styles/TableStyle.h"
#include "model/tables/properties/TablePr.h"

namespace Quiren::Tarnel::WordML {

using Tables::TablePr;
using Tables::TableStyleOptions;

bool NrxTableUtil::HasAttrInTableStyles(const DocumentBase& document, const TablePr& pr, int32_t key) {
    StyleCollection* styles = document.Styles();
    if (!styles)
        return false;
    std::unordered_set<const Style*> visited;
    for (const Style* style = styles->GetByIstd(pr.Istd()); style && visited.insert(style).second;
         style = style->BaseStyle()) {
        const auto* tableStyle = dynamic_cast<const TableStyle*>(style);
        if (!tableStyle)
            return false;
        if ((tableStyle->RowPr() && tableStyle->RowPr()->ContainsKey(key)) ||
            (tableStyle->TablePr() && tableStyle->TablePr()->ContainsKey(key)))
            return true;
    }
    return false;
}

TableStyleOptions NrxTableUtil::TableStyleOptionsToNrx(TableStyleOptions flags) noexcept {
    return TablePr::InvertTableBands(flags);
}

TableStyleOptions NrxTableUtil::NrxToTableStyleOptions(TableStyleOptions flags) noexcept {
    return TablePr::InvertTableBands(flags);
}

void NrxTableUtil::SetPositionAttribute(AttrCollection& collection, int32_t key, int32_t value) {
    if (value == 0)
        return;
    // The lowest value has no predecessor; it is kept rather than wrapped to the highest.
    const int32_t stored = value == std::numeric_limits<int32_t>::min() ? value : value - 1;
    collection.SetAttr(key, AttrValue::FromInt32(stored));
}

}  // namespace Quiren::Tarnel::WordML
