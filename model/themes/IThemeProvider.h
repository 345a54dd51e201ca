// What formatting asks of a theme: the font name of a theme font slot and the colour of a scheme
// colour. The document's theme implements it; until the theme model exists, tests supply fakes.
//
// FIXME: the style-matrix lookups (fill, line, effect and background fill styles) and change
// notification join when the DrawingML fills, outlines and effects exist.
#pragma once

#include "base/core/Object.h"
#include "base/core/String.h"
#include "model/themes/ThemeColor.h"
#include "model/themes/ThemeFont.h"

namespace Quiren::Tarnel::Drawing::Core::Dml {
class DmlColor;
}

namespace Quiren::Tarnel::Drawing::Core::Dml::Themes {

class IThemeProvider {
public:
    virtual ~IThemeProvider() = default;
    // The font name of the slot, or null when the theme has none.
    [[nodiscard]] virtual String GetFontName(Tarnel::Themes::ThemeFontCore font) const = 0;
    // A copy of the scheme colour, or null when the slot is empty.
    [[nodiscard]] virtual Ref<DmlColor> GetThemeColor(Tarnel::Themes::ThemeColor color) const = 0;
};

}  // namespace Quiren::Tarnel::Drawing::Core::Dml::Themes
