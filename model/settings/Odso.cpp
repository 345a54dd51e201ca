#include "model/settings/Odso.h"

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel::Settings {

void OdsoFieldMapData::SetColumn(int32_t value) {
    if (value < 0)
        throw ArgumentOutOfRangeException(u"value");
    column_ = value;
}

Ref<OdsoFieldMapData> OdsoFieldMapData::Clone() const {
    auto copy = MakeRef<OdsoFieldMapData>();
    copy->type_ = type_;
    copy->name_ = name_;
    copy->mappedName_ = mappedName_;
    copy->column_ = column_;
    copy->language_ = language_;
    copy->dynamicAddress_ = dynamicAddress_;
    return copy;
}

Ref<OdsoRecipientData> OdsoRecipientData::Clone() const {
    auto copy = MakeRef<OdsoRecipientData>();
    copy->active_ = active_;
    copy->column_ = column_;
    copy->hash_ = hash_;
    copy->uniqueTag_ = uniqueTag_.Clone();
    return copy;
}

template <typename T>
void OdsoList<T>::Add(const Ref<T>& value) {
    if (!value)
        throw ArgumentNullException(u"value");
    items_->Add(value);
}

template <typename T>
Ref<OdsoList<T>> OdsoList<T>::Clone() const {
    auto copy = MakeRef<OdsoList>();
    for (int32_t i = 0; i < Count(); ++i)
        copy->items_->Add(items_->Item(i)->Clone());
    return copy;
}

template class OdsoList<OdsoFieldMapData>;
template class OdsoList<OdsoRecipientData>;

Odso::Odso()
    : fieldMapDatas_(MakeRef<OdsoFieldMapDataCollection>()),
      recipientDatas_(MakeRef<OdsoRecipientDataCollection>()) {}

Ref<Odso> Odso::Clone() const {
    auto copy = MakeRef<Odso>();
    copy->udlConnectString_ = udlConnectString_;
    copy->tableName_ = tableName_;
    copy->dataSource_ = dataSource_;
    copy->columnDelimiter_ = columnDelimiter_;
    copy->firstRowContainsColumnNames_ = firstRowContainsColumnNames_;
    copy->dataSourceType_ = dataSourceType_;
    copy->fieldMapDatas_ = fieldMapDatas_->Clone();
    copy->recipientDatas_ = recipientDatas_->Clone();
    return copy;
}

}  // namespace Quiren::Tarnel::Settings
