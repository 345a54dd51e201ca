#include "model/nodes/VariableCollection.h"

#include "base/core/Exceptions.h"
#include "base/util/ArgumentUtil.h"

namespace Quiren::Tarnel {

namespace {

void CheckName(const String& name) {
    ArgumentUtil::CheckHasChars(name, u"name");
}

String NotNull(const String& value) {
    return value.IsNull() ? String::Empty() : value;
}

}  // namespace

size_t VariableCollection::LowerBound(const String& name, bool& found) const noexcept {
    size_t low = 0;
    size_t high = items_.size();
    while (low < high) {
        size_t mid = low + (high - low) / 2;
        if (String::CompareOrdinalIgnoreCase(items_[mid].first, name) < 0)
            low = mid + 1;
        else
            high = mid;
    }
    found = low < items_.size() && String::CompareOrdinalIgnoreCase(items_[low].first, name) == 0;
    return low;
}

void VariableCollection::CheckIndex(int32_t index) const {
    if (index < 0 || index >= Count())
        throw ArgumentOutOfRangeException(u"index");
}

String VariableCollection::Get(const String& name) const {
    CheckName(name);
    bool found = false;
    size_t position = LowerBound(name, found);
    return found ? items_[position].second : String::Empty();
}

void VariableCollection::Set(const String& name, const String& value) {
    CheckName(name);
    Add(name, value);
}

String VariableCollection::Get(int32_t index) const {
    CheckIndex(index);
    return items_[static_cast<size_t>(index)].second;
}

void VariableCollection::Set(int32_t index, const String& value) {
    CheckIndex(index);
    items_[static_cast<size_t>(index)].second = NotNull(value);
}

void VariableCollection::Add(const String& name, const String& value) {
    if (name.IsNull())
        throw ArgumentNullException(u"key");
    bool found = false;
    size_t position = LowerBound(name, found);
    if (found) {
        items_[position].second = NotNull(value);
        return;
    }
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(position), {name, NotNull(value)});
}

int32_t VariableCollection::IndexOfKey(const String& name) const noexcept {
    if (name.IsNull())
        return -1;
    bool found = false;
    size_t position = LowerBound(name, found);
    return found ? static_cast<int32_t>(position) : -1;
}

void VariableCollection::Remove(const String& name) {
    int32_t index = IndexOfKey(name);
    if (index >= 0)
        items_.erase(items_.begin() + index);
}

void VariableCollection::RemoveAt(int32_t index) {
    CheckIndex(index);
    items_.erase(items_.begin() + index);
}

VariableCollection* VariableCollection::Clone(const Object* newOwner) const {
    auto* copy = new VariableCollection(newOwner);
    copy->items_ = items_;
    return copy;
}

}  // namespace Quiren::Tarnel
