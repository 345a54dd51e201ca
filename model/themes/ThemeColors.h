// A theme's colour scheme: one DrawingML colour slot per `ThemeColor` value. The text names
// Text1/Text2/Background1/Background2 read the slots of Dark1/Dark2/Light1/Light2. Colours set
// through the public properties mark the scheme modified and tell the owning theme, which brings
// them into its document's styles.
#pragma once

#include <array>
#include <cstdint>

#include "base/core/Object.h"
#include "base/core/String.h"
#include "drawing/DrColor.h"
#include "drawing/dml/format/DmlColor.h"
#include "model/themes/IThemeProvider.h"
#include "model/themes/ThemeColor.h"

namespace Quiren::Tarnel::Themes {

class ThemeColors : public Object {
public:
    using DmlColor = Drawing::Core::Dml::DmlColor;
    using IThemeProvider = Drawing::Core::Dml::Themes::IThemeProvider;
    using DrColor = Quiren::Drawing::DrColor;

    static constexpr int32_t kSlotCount = 17;

    explicit ThemeColors(IThemeProvider* theme = nullptr) noexcept : theme_(theme) {}

    // 12-15 give 0, 2, 1, 3; everything else is returned unchanged.
    static int32_t MapColors(int32_t value) noexcept;
    // The slot of MapColors(color), or null when it is empty. A value outside 0-16 after mapping
    // (None included) raises IndexOutOfRangeException.
    [[nodiscard]] Ref<DmlColor> GetColor(ThemeColor color) const;
    // By the name formatting stores ("accent1", "text1", "dk1", ...): an unknown name reads Dark1,
    // null or empty fails as None does. Defined with the colour passes (the converter sits above).
    [[nodiscard]] Ref<DmlColor> GetColor(const String& name) const;
    // Stores into the slot as given, without mapping; a slot outside 0-16 raises
    // IndexOutOfRangeException.
    void AddColor(Ref<DmlColor> color, int32_t slot);

    // The resolved colour of a slot; the empty colour when the slot is empty.
    [[nodiscard]] DrColor GetNativeColor(ThemeColor slot) const;
    // Stores the colour's RGB as six lowercase hexadecimal digits (alpha dropped), marks the
    // scheme modified and notifies the theme. The process-wide built-in scheme raises
    // InvalidOperationException.
    void SetNativeColor(ThemeColor slot, DrColor color);

#define QUIREN_THEME_COLORS_PROPERTY(Name)       \
    [[nodiscard]] DrColor Name() const {         \
        return GetNativeColor(ThemeColor::Name); \
    }                                            \
    void Set##Name(DrColor value) {              \
        SetNativeColor(ThemeColor::Name, value); \
    }
    QUIREN_THEME_COLORS_PROPERTY(Dark1)
    QUIREN_THEME_COLORS_PROPERTY(Light1)
    QUIREN_THEME_COLORS_PROPERTY(Dark2)
    QUIREN_THEME_COLORS_PROPERTY(Light2)
    QUIREN_THEME_COLORS_PROPERTY(Accent1)
    QUIREN_THEME_COLORS_PROPERTY(Accent2)
    QUIREN_THEME_COLORS_PROPERTY(Accent3)
    QUIREN_THEME_COLORS_PROPERTY(Accent4)
    QUIREN_THEME_COLORS_PROPERTY(Accent5)
    QUIREN_THEME_COLORS_PROPERTY(Accent6)
    QUIREN_THEME_COLORS_PROPERTY(Hyperlink)
    QUIREN_THEME_COLORS_PROPERTY(FollowedHyperlink)
#undef QUIREN_THEME_COLORS_PROPERTY

    // Reading an unset name stores and returns "".
    [[nodiscard]] const String& Name();
    void SetName(String value) noexcept {
        name_ = std::move(value);
    }
    [[nodiscard]] bool IsModified() const noexcept {
        return modified_;
    }
    // Whether the twelve scheme colours are all set.
    [[nodiscard]] bool AreAllColorsSet() const;
    // The sixteen values AreAllColorsSet asks for, in its order.
    static const std::array<ThemeColor, 16>& AllColors() noexcept;

    [[nodiscard]] IThemeProvider* Theme() const noexcept {
        return theme_;
    }
    void SetTheme(IThemeProvider* value) noexcept {
        theme_ = value;
    }
    // A copy with clones of the colours; it keeps this scheme's theme until SetTheme.
    [[nodiscard]] Ref<ThemeColors> Clone() const;
    // Whether the twelve scheme colours resolve to equal colours (unset equals only unset).
    [[nodiscard]] bool SchemeColorsEqual(const ThemeColors& other) const;
    // Pins the scheme and its colours for a theme shared by the process; setters then refuse.
    void MakeFrozen() noexcept {
        for (const Ref<DmlColor>& color : slots_)
            if (color)
                color->MakeImmortal();
        MakeImmortal();
    }

private:
    std::array<Ref<DmlColor>, kSlotCount> slots_{};
    String name_;
    IThemeProvider* theme_;  // the owning theme, which outlives its scheme's use through it
    bool modified_ = false;
};

}  // namespace Quiren::Tarnel::Themes
