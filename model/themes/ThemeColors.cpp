#include "model/themes/ThemeColors.h"

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel::Themes {

namespace {

void CheckSlot(int32_t slot) {
    if (slot < 0 || slot >= ThemeColors::kSlotCount)
        throw IndexOutOfRangeException();
}

}  // namespace

int32_t ThemeColors::MapColors(int32_t value) noexcept {
    switch (static_cast<ThemeColor>(value)) {
        case ThemeColor::Text1:
            return static_cast<int32_t>(ThemeColor::Dark1);
        case ThemeColor::Text2:
            return static_cast<int32_t>(ThemeColor::Dark2);
        case ThemeColor::Background1:
            return static_cast<int32_t>(ThemeColor::Light1);
        case ThemeColor::Background2:
            return static_cast<int32_t>(ThemeColor::Light2);
        default:
            return value;
    }
}

Ref<Drawing::Core::Dml::DmlColor> ThemeColors::GetColor(ThemeColor color) const {
    int32_t slot = MapColors(static_cast<int32_t>(color));
    CheckSlot(slot);
    return slots_[slot];
}

void ThemeColors::AddColor(Ref<Drawing::Core::Dml::DmlColor> color, int32_t slot) {
    CheckSlot(slot);
    slots_[slot] = std::move(color);
}

}  // namespace Quiren::Tarnel::Themes
