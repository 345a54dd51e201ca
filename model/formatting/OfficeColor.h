// Theme colours of text formatting turned into plain colours: a run (or border, or shading) names
// a theme colour with an optional tint or shade (two hexadecimal digits), and the theme supplies
// the colour.
#pragma once

#include <cstdint>
#include <optional>

#include "base/core/String.h"
#include "drawing/DrColor.h"

namespace Quiren::Tarnel::Drawing::Core::Dml::Themes {
class IThemeProvider;
}

namespace Quiren::Tarnel {

class OfficeColor {
public:
    OfficeColor() = delete;

    // Nothing when there is no theme, when both tint and shade are given, when the name is empty,
    // or when the theme lacks the colour. Otherwise the theme's colour, tinted when a tint is
    // given, else shaded when a shade is given. A tint or shade that is not hexadecimal raises
    // FormatException.
    static std::optional<Quiren::Drawing::DrColor> Resolve(
        const String& themeColor, const String& tint, const String& shade,
        const Drawing::Core::Dml::Themes::IThemeProvider* theme);
    // Luminance L becomes L * t/255 + (1 - t/255): towards white as t falls.
    static Quiren::Drawing::DrColor Tint(Quiren::Drawing::DrColor color, int32_t tint) noexcept;
    // Luminance L becomes L * s/255: towards black as s falls.
    static Quiren::Drawing::DrColor Shade(Quiren::Drawing::DrColor color, int32_t shade) noexcept;
};

}  // namespace Quiren::Tarnel
