#include "formats/vml/VmlColor.h"

#include <string_view>

#include "base/core/Format.h"

namespace Quiren::Tarnel::Vml {

namespace {

using Quiren::Drawing::DrColor;

struct VmlPaletteRow {
    std::u16string_view name;
    uint32_t argb;
};

constexpr VmlPaletteRow kVmlPalette[] = {
    {u"none", 0x00FFFFFFu},  {u"maroon", 0xFF800000u}, {u"red", 0xFFFF0000u},     {u"yellow", 0xFFFFFF00u},
    {u"olive", 0xFF808000u}, {u"purple", 0xFF800080u}, {u"fuchsia", 0xFFFF00FFu}, {u"white", 0xFFFFFFFFu},
    {u"lime", 0xFF00FF00u},  {u"green", 0xFF008000u},  {u"navy", 0xFF000080u},    {u"blue", 0xFF0000FFu},
    {u"aqua", 0xFF00FFFFu},  {u"teal", 0xFF008080u},   {u"black", 0xFF000000u},   {u"silver", 0xFFC0C0C0u},
    {u"gray", 0xFF808080u},
};

// Alpha 239 marks colours that are no RGB value: the window colour and references to another
// colour of the same shape (red: which colour; green: the operation; blue: its amount).
constexpr int32_t kReservedAlpha = 239;
constexpr int32_t kWindowRed = 17;
constexpr int32_t kFirstReferenceRed = 240;
constexpr std::u16string_view kReferenceBases[] = {u"fill ", u"lineOrFill ", u"line ", u"shadow "};
constexpr std::u16string_view kReferenceOperations[] = {u"darken", u"lighten", u"add"};

String ReferenceToVml(DrColor color) {
    if (color.R() < kFirstReferenceRed)
        return color.R() == kWindowRed ? String(u"window") : String();
    const int32_t base = color.R() - kFirstReferenceRed;
    const int32_t operation = color.G() - 1;
    if (base >= 4 || operation < 0 || operation >= 3)
        return String();
    return String(kReferenceBases[base]) + String(kReferenceOperations[operation]) +
           Format(u"({0})", color.B());
}

bool IsDoubleDigit(int32_t component) noexcept {
    return (component >> 4) == (component & 0xF);
}

}  // namespace

String VmlColor::ColorToVml(DrColor color) {
    return ColorToVml(color, true, false);
}

String VmlColor::PalColorToVml(DrColor color) {
    for (const VmlPaletteRow& row : kVmlPalette) {
        if (static_cast<uint32_t>(color.ToArgb()) == row.argb)
            return String(row.name);
    }
    return String::Empty();
}

String VmlColor::ColorToVml(DrColor color, bool allowShort, bool upperCase) {
    if (color.IsEmpty())
        return u"this";
    if (color.A() == kReservedAlpha)
        return ReferenceToVml(color);
    String name = PalColorToVml(color);
    if (!name.IsEmpty())
        return name;
    if (allowShort && color.A() == 255 && IsDoubleDigit(color.R()) && IsDoubleDigit(color.G()) &&
        IsDoubleDigit(color.B()))
        return Format(u"#{0:x}{1:x}{2:x}", color.R() & 0xF, color.G() & 0xF, color.B() & 0xF);
    const int32_t rgb = color.ToArgb() & 0xFFFFFF;
    return upperCase ? Format(u"#{0:X6}", rgb) : Format(u"#{0:x6}", rgb);
}

}  // namespace Quiren::Tarnel::Vml
