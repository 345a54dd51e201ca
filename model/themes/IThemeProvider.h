// What formatting and drawings ask of a theme: the font name of a theme font slot, the colour of a
// scheme colour and the format-scheme styles a style matrix names; and the notice that the
// theme's colours changed. The document's theme implements it.
#pragma once

#include <cstdint>

#include "base/core/Object.h"
#include "base/core/String.h"
#include "model/themes/ThemeColor.h"
#include "model/themes/ThemeFont.h"

namespace Quiren::Tarnel::Drawing::Core::Dml {
class DmlColor;
class DmlFill;
class DmlOutline;
}  // namespace Quiren::Tarnel::Drawing::Core::Dml

namespace Quiren::Tarnel::Themes {
class EffectStyle;
}

namespace Quiren::Tarnel::Drawing::Core::Dml::Themes {

class IThemeProvider {
public:
    virtual ~IThemeProvider() = default;
    // The font name of the slot, or null when the theme has none.
    [[nodiscard]] virtual String GetFontName(Tarnel::Themes::ThemeFontCore font) const = 0;
    // A copy of the scheme colour, or null when the slot is empty.
    [[nodiscard]] virtual Ref<DmlColor> GetThemeColor(Tarnel::Themes::ThemeColor color) const = 0;
    // Copies of the format scheme's entries for a zero-based index (see FormatScheme).
    [[nodiscard]] virtual Ref<DmlFill> GetBackgroundFillStyle(int32_t index) const = 0;
    [[nodiscard]] virtual Ref<DmlFill> GetFillStyle(int32_t index) const = 0;
    [[nodiscard]] virtual Ref<DmlOutline> GetLineStyle(int32_t index) const = 0;
    [[nodiscard]] virtual Ref<Tarnel::Themes::EffectStyle> GetEffectStyle(int32_t index) const = 0;
    // The colours changed through the public setters.
    virtual void OnChange() = 0;
};

}  // namespace Quiren::Tarnel::Drawing::Core::Dml::Themes
