#include "model/nodes/CustomXmlProperty.h"

#include <algorithm>

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel::Markup {

namespace {

String OrEmpty(const String& text) {
    return text.IsNull() ? String(u"") : text;
}

}  // namespace

CustomXmlProperty::CustomXmlProperty(const String& name, const String& uri, const String& value)
    : name_(name), uri_(OrEmpty(uri)), value_(OrEmpty(value)) {
    if (name.IsEmpty())
        throw ArgumentNullException(u"name");
}

CustomXmlProperty* CustomXmlPropertyCollection::Item(int32_t index) const {
    if (index < 0 || index >= Count())
        throw ArgumentOutOfRangeException(u"index");
    return items_[static_cast<size_t>(index)].Get();
}

size_t CustomXmlPropertyCollection::LowerBound(const String& name) const {
    // Ordinal order of the UTF-16 code units.
    auto it = std::lower_bound(
        items_.begin(), items_.end(), name,
        [](const Ref<CustomXmlProperty>& p, const String& n) { return p->Name().View() < n.View(); });
    return static_cast<size_t>(it - items_.begin());
}

int32_t CustomXmlPropertyCollection::IndexOfKey(const String& name) const {
    const size_t at = LowerBound(name);
    return at < items_.size() && items_[at]->Name() == name ? static_cast<int32_t>(at) : -1;
}

CustomXmlProperty* CustomXmlPropertyCollection::Item(const String& name) const {
    const int32_t index = IndexOfKey(name);
    return index < 0 ? nullptr : items_[static_cast<size_t>(index)].Get();
}

void CustomXmlPropertyCollection::Add(const Ref<CustomXmlProperty>& property) {
    if (!property)
        throw ArgumentNullException(u"property");
    if (Contains(property->Name()))
        throw ArgumentException(u"A property with the same name already exists.");
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(LowerBound(property->Name())), property);
}

void CustomXmlPropertyCollection::AddSafe(const Ref<CustomXmlProperty>& property) {
    if (!property)
        throw ArgumentNullException(u"property");
    const size_t at = LowerBound(property->Name());
    if (at < items_.size() && items_[at]->Name() == property->Name())
        items_[at] = property;
    else
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), property);
}

void CustomXmlPropertyCollection::Remove(const String& name) {
    const int32_t index = IndexOfKey(name);
    if (index >= 0)
        items_.erase(items_.begin() + index);
}

void CustomXmlPropertyCollection::RemoveAt(int32_t index) {
    if (index < 0 || index >= Count())
        throw ArgumentOutOfRangeException(u"index");
    items_.erase(items_.begin() + index);
}

Ref<CustomXmlPropertyCollection> CustomXmlPropertyCollection::Clone() const {
    auto copy = MakeRef<CustomXmlPropertyCollection>();
    copy->items_ = items_;
    return copy;
}

}  // namespace Quiren::Tarnel::Markup
