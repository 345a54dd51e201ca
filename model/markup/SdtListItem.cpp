#include "model/markup/SdtListItem.h"

#include "base/core/Exceptions.h"
#include "model/markup/SdtContentUpdater.h"
#include "model/markup/StructuredDocumentTag.h"

namespace Quiren::Tarnel::Markup {

namespace {

void CheckItemValue(const String& value) {
    if (value.IsEmpty())
        throw ArgumentException(u"The argument cannot be null or empty string.", u"value");
}

}  // namespace

SdtListItem::SdtListItem(const String& displayText, const String& value)
    : displayText_(displayText), value_(value) {
    CheckItemValue(value);
}

SdtListItem::SdtListItem(const String& value) : displayText_(value), value_(value) {
    CheckItemValue(value);
}

Ref<SdtListItem> SdtListItem::Clone() const {
    auto copy = MakeRef<SdtListItem>();
    copy->displayText_ = displayText_;
    copy->value_ = value_;
    return copy;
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

void SdtListItemCollection::RemoveAt(int32_t index) {
    if (index < 0 || index >= Count())
        throw ArgumentOutOfRangeException(u"index");
    // The selected item keeps its selection wherever it moves; removing it selects none.
    const int32_t selected = selectedIndex_;
    items_.erase(items_.begin() + index);
    if (selected == index)
        selectedIndex_ = -1;
    else if (selected > index)
        selectedIndex_ = selected - 1;
    UpdateParentContent();
}

void SdtListItemCollection::Clear() {
    items_.clear();
    SetSelectedValue(nullptr);
    UpdateParentContent();
}

int32_t SdtListItemCollection::IndexOfItemValue(const String& value) const {
    for (size_t i = 0; i < items_.size(); ++i) {
        const String& itemValue = items_[i]->Value();
        if (itemValue.IsNull() ? value.IsNull() : (!value.IsNull() && itemValue == value))
            return static_cast<int32_t>(i);
    }
    return -1;
}

int32_t SdtListItemCollection::IndexOfItem(const SdtListItem* item) const noexcept {
    for (size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].Get() == item)
            return static_cast<int32_t>(i);
    }
    return -1;
}

void SdtListItemCollection::SetSelectedValue(SdtListItem* item) {
    int32_t index = -1;
    if (item) {
        index = IndexOfItem(item);
        if (index < 0)
            throw ArgumentException(u"Can not find such LastValue in this collection.");
    }
    selectedIndex_ = index;
    // A control that already shows the item's text keeps its content as it is.
    if (item && parentSdt_ && parentSdt_->ContentValue() == item->DisplayText())
        return;
    UpdateParentContent();
}

void SdtListItemCollection::SetSelectedValueInternal(const SdtListItem* item) noexcept {
    selectedIndex_ = item ? IndexOfItem(item) : -1;
}

void SdtListItemCollection::SetLastItemValue(const String& value) {
    lastItemValue_ = value;
    UpdateParentContent();
}

void SdtListItemCollection::UpdateParentContent() {
    if (parentSdt_)
        SdtContentUpdater::UpdateNonBoundDataContent(*parentSdt_);
}

Ref<SdtListItemCollection> SdtListItemCollection::Clone() const {
    auto copy = MakeRef<SdtListItemCollection>();
    copy->items_.reserve(items_.size());
    for (const Ref<SdtListItem>& item : items_)
        copy->items_.push_back(item->Clone());
    copy->selectedIndex_ = selectedIndex_;
    copy->lastItemValue_ = lastItemValue_;
    copy->parentSdt_ = parentSdt_;
    return copy;
}

}  // namespace Quiren::Tarnel::Markup
