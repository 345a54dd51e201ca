#include "model/markup/SdtListItem.h"

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel::Markup {

SdtListItem::SdtListItem(const String& displayText, const String& value)
    : displayText_(displayText), value_(value) {
    if (displayText.IsNull())
        throw ArgumentNullException(u"displayText");
    if (value.IsNull())
        throw ArgumentNullException(u"value");
}

SdtListItem::SdtListItem(const String& value) : displayText_(value), value_(value), hasValue_(false) {
    if (value.IsNull())
        throw ArgumentNullException(u"value");
}

SdtListItem* SdtListItemCollection::Item(int32_t index) const {
    if (index < 0 || index >= Count())
        throw ArgumentOutOfRangeException(u"index");
    return items_[static_cast<size_t>(index)].Get();
}

void SdtListItemCollection::Add(const Ref<SdtListItem>& item) {
    if (!item)
        throw ArgumentNullException(u"item");
    items_.push_back(item);
}

int32_t SdtListItemCollection::IndexOfItemValue(const String& value) const {
    for (size_t i = 0; i < items_.size(); ++i) {
        if (items_[i]->Value() == value)
            return static_cast<int32_t>(i);
    }
    return -1;
}

void SdtListItemCollection::SetLastItemValue(const String& value) {
    if (value.IsNull())
        throw ArgumentNullException(u"value");
    lastItemValue_ = value;
}

Ref<SdtListItemCollection> SdtListItemCollection::Clone() const {
    auto copy = MakeRef<SdtListItemCollection>();
    copy->items_ = items_;
    copy->selected_ = selected_;
    copy->lastItemValue_ = lastItemValue_;
    return copy;
}

}  // namespace Quiren::Tarnel::Markup
