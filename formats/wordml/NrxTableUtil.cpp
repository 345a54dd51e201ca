#include "formats/wordml/NrxTableUtil.h"

#include <unordered_set>

#include "model/nodes/DocumentBase.h"
#include "model/styles/StyleCollection.h"
#include "model/styles/TableStyle.h"
#include "model/tables/properties/TablePr.h"

namespace Quiren::Tarnel::WordML {

bool NrxTableUtil::HasAttrInTableStyles(const DocumentBase& document, const Tables::TablePr& tablePr,
                                        int32_t key) {
    const StyleCollection* styles = document.Styles();
    std::unordered_set<const Style*> passed;
    for (auto* style = dynamic_cast<const TableStyle*>(styles->GetByIstd(tablePr.Istd()));
         style && passed.insert(style).second; style = style->BaseTableStyle()) {
        if (style->RowPr()->Contains(key) || style->TablePr()->Contains(key))
            return true;
    }
    return false;
}

}  // namespace Quiren::Tarnel::WordML
