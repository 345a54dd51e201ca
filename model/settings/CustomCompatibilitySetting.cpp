#include "model/settings/CustomCompatibilitySetting.h"

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel::Settings {

void CustomCompatibilitySettingCollection::Add(Ref<CustomCompatibilitySetting> setting) {
    if (!setting)
        throw ArgumentNullException(u"setting");
    items_.push_back(std::move(setting));
}

CustomCompatibilitySetting* CustomCompatibilitySettingCollection::Item(int32_t index) const {
    if (index < 0 || index >= Count())
        throw ArgumentOutOfRangeException(u"index");
    return items_[static_cast<size_t>(index)].Get();
}

CustomCompatibilitySetting* CustomCompatibilitySettingCollection::Item(const String& name) const noexcept {
    for (const auto& item : items_)
        if (item->Name() == name)
            return item.Get();
    return nullptr;
}

Ref<CustomCompatibilitySettingCollection> CustomCompatibilitySettingCollection::Clone() const {
    auto copy = MakeRef<CustomCompatibilitySettingCollection>();
    for (const auto& item : items_)
        copy->items_.push_back(item->Clone());
    return copy;
}

}  // namespace Quiren::Tarnel::Settings
