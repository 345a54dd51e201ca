#include "model/tables/properties/CellPrCollection.h"

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel::Tables {

namespace {

// Rows of binary documents hold at most 63 cells; RTF states more, so the bound is generous.
constexpr int32_t kMaxCells = 1 << 16;

}  // namespace

void CellPrCollection::Add(Ref<CellPr> cellPr) {
    Insert(Count(), std::move(cellPr));
}

void CellPrCollection::Insert(int32_t index, Ref<CellPr> cellPr) {
    if (!cellPr)
        throw ArgumentNullException(u"cellPr");
    if (index < 0 || index > Count())
        throw ArgumentOutOfRangeException(u"index");
    items_.insert(items_.begin() + index, std::move(cellPr));
}

CellPr* CellPrCollection::Item(int32_t index) const {
    if (index < 0 || index >= Count())
        throw ArgumentOutOfRangeException(u"index");
    return items_[static_cast<size_t>(index)].Get();
}

void CellPrCollection::SetItem(int32_t index, Ref<CellPr> cellPr) {
    if (!cellPr)
        throw ArgumentNullException(u"cellPr");
    if (index < 0 || index >= kMaxCells)
        throw ArgumentOutOfRangeException(u"index");
    while (Count() <= index)
        items_.push_back(CellPr::Create());
    items_[static_cast<size_t>(index)] = std::move(cellPr);
}

Ref<Object> CellPrCollection::DeepCloneComplexAttr() const {
    auto copy = MakeRef<CellPrCollection>();
    for (const Ref<CellPr>& item : items_)
        copy->items_.push_back(item->Clone());
    return copy;
}

}  // namespace Quiren::Tarnel::Tables
