#include "fields/reference/DropDownItemCollection.h"

#include "base/core/Exceptions.h"
#include "base/core/Format.h"

namespace Quiren::Tarnel::Fields {

void DropDownItemCollection::CheckIndex(int32_t index, int32_t limit) const {
    if (index < 0 || index >= limit)
        throw ArgumentOutOfRangeException(u"index");
}

String DropDownItemCollection::Item(int32_t index) const {
    CheckIndex(index, Count());
    return items_[static_cast<size_t>(index)];
}

void DropDownItemCollection::SetItem(int32_t index, const String& value) {
    CheckIndex(index, Count());
    items_[static_cast<size_t>(index)] = value;
}

int32_t DropDownItemCollection::Add(const String& value) {
    Insert(Count(), value);
    return Count() - 1;
}

void DropDownItemCollection::Insert(int32_t index, const String& value) {
    if (value.IsNull())
        throw ArgumentNullException(u"value");
    if (Count() >= kMaxItems)
        throw InvalidOperationException(
            Format(u"There can be a maximum of {0} items in a dropdown form field.", kMaxItems));
    CheckIndex(index, Count() + 1);
    items_.insert(items_.begin() + index, value);
}

int32_t DropDownItemCollection::IndexOf(const String& value) const {
    for (size_t i = 0; i < items_.size(); ++i) {
        if (items_[i] == value)
            return static_cast<int32_t>(i);
    }
    return -1;
}

void DropDownItemCollection::Remove(const String& value) {
    const int32_t index = IndexOf(value);
    if (index >= 0)
        items_.erase(items_.begin() + index);
}

void DropDownItemCollection::RemoveAt(int32_t index) {
    CheckIndex(index, Count());
    items_.erase(items_.begin() + index);
}

Ref<DropDownItemCollection> DropDownItemCollection::Clone() const {
    auto copy = MakeRef<DropDownItemCollection>();
    for (const String& item : items_)
        copy->Add(item);
    return copy;
}

}  // namespace Quiren::Tarnel::Fields
