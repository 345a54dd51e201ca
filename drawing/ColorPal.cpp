#include "drawing/ColorPal.h"

#include "base/drawing/SystemColors.h"

namespace Quiren::Drawing {

Color ColorPal::ToNativeColor(DrColor color) noexcept {
    if (color.IsEmpty())
        return Color::Empty();
    if (color == DrColor::Window())
        return SystemColors::Window();
    return Color::FromArgb(static_cast<uint32_t>(color.ToArgb()));
}

DrColor ColorPal::FromNativeColor(Color color) noexcept {
    return DrColor(static_cast<int32_t>(color.ToArgb()));
}

DrColor ColorPal::GetSystemColor(const String& name) {
    const String lower = name.ToLowerInvariant();
    if (lower == u"window")
        return FromNativeColor(SystemColors::Window());
    if (lower == u"windowtext")
        return FromNativeColor(SystemColors::WindowText());
    return DrColor::Empty();
}

}  // namespace Quiren::Drawing
