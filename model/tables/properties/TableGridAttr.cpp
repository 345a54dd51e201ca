#include "model/tables/properties/TableGridAttr.h"

#include <limits>

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel::Tables {

TableGridAttr::TableGridAttr(Ref<Collections::IntList> columns, int32_t state) : state_(state) {
    SetColumns(std::move(columns));
}

void TableGridAttr::SetColumns(Ref<Collections::IntList> value) {
    if (!value)
        throw ArgumentNullException(u"value");
    columns_ = std::move(value);
}

Array<int32_t> TableGridAttr::ToLisArray() const {
    const int32_t count = columns_->Count();
    Array<int32_t> result(count);
    for (int32_t i = 0; i < count; ++i) {
        const int64_t scaled = static_cast<int64_t>(columns_->Item(i)) * 50;
        if (scaled > std::numeric_limits<int32_t>::max() || scaled < std::numeric_limits<int32_t>::min())
            throw OverflowException();
        result[i] = static_cast<int32_t>(scaled);
    }
    return result;
}

Ref<Object> TableGridAttr::DeepCloneComplexAttr() const {
    return MakeRef<TableGridAttr>(MakeRef<Collections::IntList>(columns_.Get()), state_);
}

TableGridColumnsAttr::TableGridColumnsAttr(const Collections::IntList* columns) {
    if (!columns)
        throw ArgumentNullException(u"columns");
    columns_ = MakeRef<Collections::IntList>(columns);
}

}  // namespace Quiren::Tarnel::Tables
