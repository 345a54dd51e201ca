#include "text/fontsources/native/FontModifiers.h"

#include <array>
#include <string_view>

#include "base/core/StringBuilder.h"
#include "text/fonts/sfnt/FontStyle.h"
#include "text/fonts/variations/OtfvFontInfo.h"
#include "text/fontsources/DrFont.h"

namespace Quiren {

namespace {

// Upper bounds of the weight classes 100-900 on a weight axis; above the last is 1000.
constexpr std::array<double, 9> kWeightBounds = {150, 250, 350, 450, 550, 650, 750, 850, 950};
// Upper bounds of the widths 1-8 on a width axis (percent of normal); above the last is 9.
constexpr std::array<double, 8> kWidthBounds = {50, 62.5, 75, 87.5, 100, 112.5, 125, 150};

template <size_t N>
int32_t Bucket(const std::array<double, N>& bounds, double value) {
    for (size_t i = 0; i < N; ++i)
        if (value <= bounds[i])
            return static_cast<int32_t>(i) + 1;
    return static_cast<int32_t>(N) + 1;
}

double AxisValue(const Fonts::OtfvNamedInstance& instance, int32_t axis) {
    const auto& coordinates = instance.Coordinates();
    return axis >= 0 && static_cast<size_t>(axis) < coordinates.size()
               ? coordinates[static_cast<size_t>(axis)].DoubleValue()
               : 0.0;
}

}  // namespace

FontModifiers FontModifiers::Create(const DrFont& font) {
    const Fonts::TTFont& face = *font.TrueTypeFont();
    if (face.PhysicalData && face.PhysicalData->IsVariation() && face.VariationInstance &&
        face.VariationInstance->VariationsInfo() != nullptr)
        return FromVariationAxes(font);
    return FromFullName(font);
}

FontModifiers FontModifiers::FromVariationAxes(const DrFont& font) {
    const Fonts::TTFont& face = *font.TrueTypeFont();
    const Fonts::OtfvNamedInstance& instance = *face.VariationInstance;
    const Fonts::OtfvFontInfo& info = *instance.VariationsInfo();
    FontModifiers modifiers;
    modifiers.family_ = face.FamilyName;
    if (const int32_t axis = info.GetWeightAxisIndex(); axis >= 0)
        modifiers.weight_ = Bucket(kWeightBounds, AxisValue(instance, axis)) * 100;
    if (const int32_t axis = info.GetWidthAxisIndex(); axis >= 0)
        modifiers.width_ = Bucket(kWidthBounds, AxisValue(instance, axis));
    if (const int32_t axis = info.GetItalicAxisIndex(); axis >= 0)
        modifiers.slant_ = AxisValue(instance, axis) < 0.5 ? 0 : 1;
    return modifiers;
}

FontModifiers FontModifiers::FromFullName(const DrFont& font) {
    FontModifiers modifiers;
    StringBuilder family;
    const String& fullName = font.TrueTypeFont()->FullFontName;
    const std::u16string_view name = fullName.IsNull() ? std::u16string_view() : fullName.View();
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find(u' ', start);
        if (end == std::u16string_view::npos)
            end = name.size();
        const String part(name.substr(start, end - start));
        const String lower = part.ToLowerInvariant();
        if (lower == u"light")
            modifiers.weight_ = 300;
        else if (lower == u"medium")
            modifiers.weight_ = 500;
        else if (lower == u"demi")
            modifiers.weight_ = 600;
        else if (lower == u"bold")
            modifiers.weight_ = kBoldWeight;
        else if (lower == u"black" || lower == u"heavy")
            modifiers.weight_ = 900;
        else if (lower == u"cond" || lower == u"narrow")
            modifiers.width_ = 3;
        else if (lower == u"italic")
            modifiers.slant_ = 1;
        else
            family.Append(part).Append(u' ');
        start = end + 1;
    }
    // Bold and italic that the native font simulates are not asked of the lookup.
    int32_t style = font.RequestedStyle();
    if (font.IsSimulateBold())
        style &= ~Fonts::FontStyle::Bold;
    if (font.IsSimulateItalic())
        style &= ~Fonts::FontStyle::Italic;
    if ((style & Fonts::FontStyle::Bold) != 0 && modifiers.weight_ < kBoldWeight)
        modifiers.weight_ = kBoldWeight;
    if ((style & Fonts::FontStyle::Italic) != 0)
        modifiers.slant_ = 1;
    std::u16string collected = family.ToString().ToU16String();
    while (!collected.empty() && collected.back() == u' ')
        collected.pop_back();
    modifiers.family_ = String(collected);
    // The family's medium face is its regular one.
    if (modifiers.family_ == u"Franklin Gothic" && modifiers.weight_ == 500)
        modifiers.weight_ = kNormalWeight;
    return modifiers;
}

}  // namespace Quiren
