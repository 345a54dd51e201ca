// A run's font name attribute value: either a font name or a reference to a slot of the
// document theme's fonts. Immutable, so attribute collections share one instance between maps.
//
// Bad input: an empty name raises InvalidOperationException "Empty name."; reading the name of a
// theme reference, or the slot of a named font, raises InvalidOperationException; the theme
// conversions raise ArgumentOutOfRangeException for values that name no slot.
#pragma once

#include <cstdint>

#include "base/core/String.h"
#include "model/formatting/InternableComplexAttr.h"
#include "model/themes/ThemeFont.h"

namespace Quiren::Tarnel::Drawing::Core::Dml::Themes {
class IThemeProvider;
}

namespace Quiren::Tarnel {

class ComplexFontName final : public InternableComplexAttr {
public:
    using IThemeProvider = Drawing::Core::Dml::Themes::IThemeProvider;

    // The longest name a document can carry; longer names are cut.
    static constexpr int32_t kMaxNameLength = 31;

    // The name as given (see the file comment for an empty one).
    static Ref<ComplexFontName> Create(const String& name);
    // A name of more than kMaxNameLength characters keeps its first kMaxNameLength.
    static Ref<ComplexFontName> FromName(const String& name);
    static Ref<ComplexFontName> FromTheme(Themes::ThemeFontCore core);
    // ToThemeFontCore(family) combined with the script region.
    static Ref<ComplexFontName> FromTheme(Themes::ThemeFont family, Themes::ThemeFontCore region);

    // Major gives the Major group, Minor the Minor group; anything else raises
    // ArgumentOutOfRangeException ("themeFont").
    static Themes::ThemeFontCore ToThemeFontCore(Themes::ThemeFont family);
    // None gives None; the four slots of a group give its family; anything else (the bare groups
    // included) raises ArgumentOutOfRangeException ("themeFontCore").
    static Themes::ThemeFont ToThemeFont(Themes::ThemeFontCore core);

    [[nodiscard]] bool IsThemeFont() const noexcept {
        return core_ != Themes::ThemeFontCore::None && name_.IsEmpty();
    }
    [[nodiscard]] const String& Name() const;
    [[nodiscard]] Themes::ThemeFontCore ThemeFontCore() const;
    // The family of a theme reference, None for a named font.
    [[nodiscard]] Themes::ThemeFont ThemeFont() const;

    // The font name `value` stands for: null for a null value, the name of a named font,
    // `noThemeFallback` for a theme reference without a theme, else the theme's name for the slot
    // or `fallback` when the theme has none.

    static String Resolve(const ComplexFontName* value, const IThemeProvider* theme, const String& fallback,
                          const String& noThemeFallback);
    static String Resolve(const ComplexFontName* value, const IThemeProvider* theme, const String& fallback) {
        return Resolve(value, theme, fallback, fallback);
    }
    // With the ASCII font name of the run attribute defaults as both fallbacks.
    static String Resolve(const ComplexFontName* value, const IThemeProvider* theme);
    // False for null; a theme reference is Asian when its region is East Asian, a name when it
    // is one of the common East Asian fonts.
    [[nodiscard]] static bool IsAsianFont(const ComplexFontName* value);

    // Object: same class, names equal ignoring case (ordinal) and equal slots.
    bool Equals(const Object* other) const override;
    int32_t GetHashCode() const override;
    // The slot's member name for a theme reference ("MinorHAnsi"), else the name.
    String ToString() const override;

    // IComplexAttr:
    bool IsInheritedComplexAttr() const override { return false; }
    Ref<Object> DeepCloneComplexAttr() const override;

private:
    ComplexFontName(String name, Themes::ThemeFontCore core) noexcept : name_(std::move(name)), core_(core) {}

    String name_;
    Themes::ThemeFontCore core_ = Themes::ThemeFontCore::None;
};

}  // namespace Quiren::Tarnel
