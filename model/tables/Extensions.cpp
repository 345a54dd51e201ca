#include "model/tables/Extensions.h"

#include "base/util/MathUtil.h"
#include "model/tables/Cell.h"

namespace Quiren::Tarnel::Tables {

int32_t Extensions::GetLeftBorderTwips(const Cell* cell) {
    if (!cell)
        return 0;
    Ref<CellPr> expanded = cell->GetExpandedCellPr(true);
    const Border* border = expanded->GetBorder(CellPr::kBorderLeft);
    return border && border->IsVisible() ? MathUtil::DoubleToInt(border->BorderWidth() * 20.0) : 0;
}

int32_t Extensions::ResolvedLeftPadding(const Cell* cell) {
    return cell ? cell->GetExpandedCellPr(true)->LeftPadding() : 0;
}

int32_t Extensions::ResolvedRightPadding(const Cell* cell) {
    return cell ? cell->GetExpandedCellPr(true)->RightPadding() : 0;
}

}  // namespace Quiren::Tarnel::Tables
