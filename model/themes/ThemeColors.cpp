#include "model/themes/ThemeColors.h"

#include "base/core/Exceptions.h"
#include "base/core/Format.h"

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

Quiren::Drawing::DrColor ThemeColors::GetNativeColor(ThemeColor slot) const {
    Ref<DmlColor> color = GetColor(slot);
    return color ? color->CreateDrColor(theme_) : DrColor::Empty();
}

void ThemeColors::SetNativeColor(ThemeColor slot, DrColor color) {
    if (IsImmortal())
        throw InvalidOperationException(u"The built-in theme cannot be changed.");
    String hex = Format(u"{0:x2}{1:x2}{2:x2}", color.R(), color.G(), color.B());
    AddColor(MakeRef<Drawing::Core::Dml::DmlHexRgbColor>(std::move(hex)), static_cast<int32_t>(slot));
    modified_ = true;
    if (theme_)
        theme_->OnChange();
}

const String& ThemeColors::Name() {
    if (name_.IsNull())
        name_ = String(u"");
    return name_;
}

const std::array<ThemeColor, 16>& ThemeColors::AllColors() noexcept {
    static constexpr std::array<ThemeColor, 16> kAll{ThemeColor::Dark1,       ThemeColor::Light1,
                                                     ThemeColor::Dark2,       ThemeColor::Light2,
                                                     ThemeColor::Accent1,     ThemeColor::Accent2,
                                                     ThemeColor::Accent3,     ThemeColor::Accent4,
                                                     ThemeColor::Accent5,     ThemeColor::Accent6,
                                                     ThemeColor::Background1, ThemeColor::Background2,
                                                     ThemeColor::Hyperlink,   ThemeColor::FollowedHyperlink,
                                                     ThemeColor::Text1,       ThemeColor::Text2};
    return kAll;
}

bool ThemeColors::AreAllColorsSet() const {
    for (ThemeColor color : AllColors())
        if (!GetColor(color))
            return false;
    return true;
}

Ref<ThemeColors> ThemeColors::Clone() const {
    auto copy = MakeRef<ThemeColors>(theme_);
    for (int32_t i = 0; i < kSlotCount; ++i)
        if (slots_[i])
            copy->slots_[i] = slots_[i]->Clone();
    copy->name_ = name_;
    copy->modified_ = modified_;
    return copy;
}

bool ThemeColors::SchemeColorsEqual(const ThemeColors& other) const {
    for (int32_t i = 0; i <= static_cast<int32_t>(ThemeColor::FollowedHyperlink); ++i) {
        auto slot = static_cast<ThemeColor>(i);
        if (GetNativeColor(slot) != other.GetNativeColor(slot))
            return false;
    }
    return true;
}

}  // namespace Quiren::Tarnel::Themes
