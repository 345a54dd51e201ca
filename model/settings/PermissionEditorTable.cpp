#include "model/settings/PermissionEditorTable.h"

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel::Settings {

int32_t PermissionEditorTable::Add(const String& name) {
    if (String::IsNullOrEmpty(name))
        throw ArgumentException(String(), u"editor");
    std::u16string key(name.View());
    if (auto found = indexes_.find(key); found != indexes_.end())
        return found->second;
    int32_t index = Count();
    names_.push_back(name);
    indexes_.emplace(std::move(key), index);
    return index;
}

String PermissionEditorTable::Item(int32_t index) const {
    if (index < 0 || index >= Count())
        return String(u"");
    return names_[static_cast<size_t>(index)];
}

}  // namespace Quiren::Tarnel::Settings
