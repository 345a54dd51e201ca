#include "model/nodes/MathMatrixColumnPr.h"

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel::Math {

MathMatrixColumnPr* MathMatrixColumnPrCollection::Item(int32_t index) const {
    if (index < 0 || index >= Count())
        throw ArgumentOutOfRangeException(u"index");
    return columns_[static_cast<size_t>(index)].Get();
}

void MathMatrixColumnPrCollection::Add(const MathMatrixColumnPr& columnPr, int32_t count) {
    for (int32_t i = 0; i < count; ++i)
        columns_.push_back(columnPr.Clone());
}

void MathMatrixColumnPrCollection::RemoveAt(int32_t index) {
    if (index < 0 || index >= Count())
        throw ArgumentOutOfRangeException(u"index");
    columns_.erase(columns_.begin() + index);
}

void MathMatrixColumnPrCollection::RemoveFromTheEnd() {
    if (!columns_.empty())
        columns_.pop_back();
}

void MathMatrixColumnPrCollection::ValidateCollection(int32_t count) {
    while (Count() > count && !columns_.empty())
        columns_.pop_back();
    while (Count() < count)
        columns_.push_back(MakeRef<MathMatrixColumnPr>());
}

Ref<MathMatrixColumnPrCollection> MathMatrixColumnPrCollection::Clone() const {
    auto copy = MakeRef<MathMatrixColumnPrCollection>();
    for (const Ref<MathMatrixColumnPr>& column : columns_)
        copy->columns_.push_back(column->Clone());
    return copy;
}

}  // namespace Quiren::Tarnel::Math
