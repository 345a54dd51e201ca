#include "model/formatting/OfficeColor.h"

#include "base/platform/FormatterPal.h"
#include "drawing/HSLColor.h"
#include "drawing/dml/format/DmlColor.h"
#include "drawing/dml/styles/ThemeColorConverter.h"
#include "model/themes/IThemeProvider.h"

namespace Quiren::Tarnel {

using Quiren::Drawing::DrColor;
using Quiren::Drawing::HSLColor;

std::optional<DrColor> OfficeColor::Resolve(const String& themeColor, const String& tint, const String& shade,
                                            const Drawing::Core::Dml::Themes::IThemeProvider* theme) {
    if (theme == nullptr || (!tint.IsEmpty() && !shade.IsEmpty()) || themeColor.IsEmpty())
        return std::nullopt;
    Ref<Drawing::Core::Dml::DmlColor> scheme =
        theme->GetThemeColor(Drawing::Core::Dml::ThemeColorConverter::FromString(themeColor));
    if (!scheme)
        return std::nullopt;
    DrColor color = scheme->CreateDrColor(theme);
    if (!tint.IsEmpty())
        return Tint(color, Common::FormatterPal::ParseHex(tint));
    if (!shade.IsEmpty())
        return Shade(color, Common::FormatterPal::ParseHex(shade));
    return color;
}

DrColor OfficeColor::Tint(DrColor color, int32_t tint) noexcept {
    HSLColor hsl(color);
    double t = tint / 255.0;
    hsl.SetLum(hsl.Lum() * t + (1 - t));
    return hsl.ToDrColor();
}

DrColor OfficeColor::Shade(DrColor color, int32_t shade) noexcept {
    HSLColor hsl(color);
    hsl.SetLum(hsl.Lum() * (shade / 255.0));
    return hsl.ToDrColor();
}

}  // namespace Quiren::Tarnel
