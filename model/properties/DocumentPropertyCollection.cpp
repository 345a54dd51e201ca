#include "model/properties/DocumentPropertyCollection.h"

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel::Properties {

DocumentPropertyCollection::Enumerator::Enumerator(Ref<DocumentPropertyCollection> owner) noexcept
    : owner_(std::move(owner)), version_(owner_->version_) {}

bool DocumentPropertyCollection::Enumerator::MoveNext() {
    if (version_ != owner_->version_)
        throw InvalidOperationException(u"Collection was modified; enumeration operation may not execute.");
    if (index_ + 1 >= owner_->Count()) {
        index_ = owner_->Count();
        return false;
    }
    ++index_;
    return true;
}

Ref<DocumentProperty> DocumentPropertyCollection::Enumerator::Current() const {
    if (index_ < 0 || index_ >= owner_->Count())
        throw InvalidOperationException();
    return owner_->items_.GetByIndex(index_);
}

Ref<DocumentProperty> DocumentPropertyCollection::Item(int32_t index) const {
    if (index < 0 || index >= Count())
        throw ArgumentOutOfRangeException(u"index");
    return items_.GetByIndex(index);
}

Ref<DocumentProperty> DocumentPropertyCollection::Item(const String& name) {
    CheckName(name);
    return Find(name);
}

bool DocumentPropertyCollection::Contains(const String& name) const {
    return IndexOf(name) >= 0;
}

int32_t DocumentPropertyCollection::IndexOf(const String& name) const {
    return name.IsNull() ? -1 : items_.IndexOfKey(name);
}

void DocumentPropertyCollection::Remove(const String& name) {
    int32_t index = IndexOf(name);
    if (index >= 0)
        RemoveAt(index);
}

void DocumentPropertyCollection::RemoveAt(int32_t index) {
    if (index < 0 || index >= Count())
        throw ArgumentOutOfRangeException(u"index");
    items_.Remove(items_.GetKey(index));
    Changed();
}

void DocumentPropertyCollection::Clear() {
    items_.Clear();
    Changed();
}

Ref<DocumentProperty> DocumentPropertyCollection::AddSafe(const String& name, PropertyValue value) {
    CheckName(name);
    if (value.IsNull())
        throw ArgumentException(String(), u"value");
    if (Ref<DocumentProperty> existing = Find(name))
        return existing;
    return AddNew(name, std::move(value));
}

void DocumentPropertyCollection::CopyFrom(const DocumentPropertyCollection& source) {
    Clear();
    for (int32_t i = 0; i < source.Count(); ++i) {
        const DocumentProperty& property = *source.items_.GetByIndex(i);
        Ref<DocumentProperty> copy = AddNew(property.Name(), property.Value());
        copy->SetDefaultValueInternal(property.DefaultValueInternal());
        copy->SetLinkTarget(property.LinkTarget());
    }
}

Ref<DocumentProperty> DocumentPropertyCollection::Find(const String& name) const {
    int32_t index = IndexOf(name);
    return index < 0 ? nullptr : items_.GetByIndex(index);
}

Ref<DocumentProperty> DocumentPropertyCollection::AddNew(const String& name, PropertyValue value) {
    auto property = MakeRef<DocumentProperty>(name, std::move(value));
    items_.Add(name, property);
    Changed();
    return property;
}

void DocumentPropertyCollection::CheckName(const String& name) {
    if (name.IsEmpty())
        throw ArgumentException(String(), u"name");
}

}  // namespace Quiren::Tarnel::Properties
