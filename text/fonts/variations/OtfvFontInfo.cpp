#include "text/fonts/variations/OtfvFontInfo.h"

#include <cmath>

#include "base/core/Format.h"
#include "base/util/MathUtil.h"
#include "text/fontsources/data/FontUtil.h"

namespace Quiren::Fonts {

void OtfvFontInfo::SetInstances(std::vector<Ref<OtfvNamedInstance>> namedInstances,
                                Ref<OtfvNamedInstance> defaultInstance) {
    namedInstances_ = std::move(namedInstances);
    for (const Ref<OtfvNamedInstance>& instance : namedInstances_)
        instance->info_ = this;
    defaultInstance_ = std::move(defaultInstance);
}

int32_t OtfvFontInfo::GetAxisIndex(const String& tag) const {
    for (size_t i = 0; i < Axes.size(); ++i)
        if (Axes[i]->Tag == tag)
            return static_cast<int32_t>(i);
    return -1;
}

int16_t OtfvUtils::RoundToInt16(double x) noexcept {
    // Ties to even; a value beyond 64 bits (only from damaged data) keeps no meaningful low bits.
    const int64_t whole = MathUtil::CastDoubleToInt(std::nearbyint(x));
    return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint64_t>(whole) & 0xFFFF));
}

int16_t OtfvUtils::ApplyAdjustInt16(int32_t value, double delta) noexcept {
    return RoundToInt16(static_cast<int16_t>(value) + delta);
}

int32_t OtfvUtils::ApplyAdjustInt32(int32_t value, double delta) noexcept {
    return MathUtil::DoubleToInt(value + delta);
}

int32_t OtfvUtils::GetVariationStyle(int32_t baseStyle, const OtfvNamedInstance& instance) {
    constexpr int32_t kBold = 1;
    constexpr int32_t kItalic = 2;
    const OtfvFontInfo* info = instance.VariationsInfo();
    if (!info)
        return baseStyle;
    const auto& coordinates = instance.Coordinates();
    auto valueOn = [&](int32_t axis) { return coordinates[static_cast<size_t>(axis)].DoubleValue(); };
    int32_t style = baseStyle;
    const int32_t weight = info->GetWeightAxisIndex();
    if (weight >= 0 && static_cast<size_t>(weight) < coordinates.size() && valueOn(weight) >= 600.0)
        style |= kBold;
    const int32_t italic = info->GetItalicAxisIndex();
    if (italic >= 0 && static_cast<size_t>(italic) < coordinates.size() && valueOn(italic) > 0)
        style |= kItalic;
    return style;
}

String OtfvUtils::TrimInstanceName(const String& name) {
    std::u16string text(name.View());
    static constexpr std::u16string_view kRegular = u"Regular";
    for (size_t at = text.find(kRegular); at != std::u16string::npos; at = text.find(kRegular, at))
        text.erase(at, kRegular.size());
    const size_t first = text.find_first_not_of(u' ');
    if (first == std::u16string::npos)
        return String(u"");
    const size_t last = text.find_last_not_of(u' ');
    return String(text.substr(first, last - first + 1));
}

String OtfvUtils::BuildVariationFullName(const String& familyName, const String& subfamilyName) {
    const String trimmed = TrimInstanceName(subfamilyName);
    return trimmed.IsEmpty() ? familyName : Format(u"{0} {1}", familyName, trimmed);
}

String OtfvUtils::BuildVariationPostscriptName(const String& postscriptName, const String& subfamilyName) {
    const String trimmed = TrimInstanceName(subfamilyName);
    return FontUtil::ValidatePostscriptName(trimmed.IsEmpty() ? postscriptName
                                                              : Format(u"{0}-{1}", postscriptName, trimmed));
}

}  // namespace Quiren::Fonts
