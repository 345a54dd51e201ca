#include "text/fontsources/data/FontUtil.h"

#include <array>
#include <string>
#include <string_view>

namespace Quiren {

namespace {

// Gothic and Mincho in Japanese, Malgun Gothic, SimSun in Chinese, PMingLiU, and SimSun in Latin.
constexpr std::array<std::u16string_view, 6> kAsianFontNames = {
    u"\uFF2D\uFF33 \u30B4\u30B7\u30C3\u30AF",
    u"\uB9D1\uC740 \uACE0\uB515",
    u"\u5B8B\u4F53",
    u"\u65B0\u7D30\u660E\u9AD4",
    u"\uFF2D\uFF33 \u660E\u671D",
    u"SimSun",
};

constexpr std::array<std::u16string_view, 4> kMonospacedFontNames = {u"Consolas", u"Courier New",
                                                                     u"Lucida Console", u"DotumChe"};

constexpr std::array<std::u16string_view, 5> kSemiboldBoldSimulationNames = {
    u"Georgia Pro Cond Semibold", u"Georgia Pro Semibold", u"Segoe UI Semibold", u"Verdana Pro Cond Semibold",
    u"Verdana Pro Semibold"};

template <size_t N>
bool IsListed(const std::array<std::u16string_view, N>& names, const String& name) {
    if (name.IsNull())
        return false;
    for (std::u16string_view listed : names)
        if (name.View() == listed)
            return true;
    return false;
}

}  // namespace

bool FontUtil::IsPostscriptCharAllowed(char16_t c) noexcept {
    return c >= u'!' && c <= u'~' && std::u16string_view(u"%()/<>[]{}").find(c) == std::u16string_view::npos;
}

String FontUtil::ValidatePostscriptName(const String& name) {
    std::u16string kept;
    for (char16_t c : name.View())
        if (IsPostscriptCharAllowed(c))
            kept.push_back(c);
    return String(kept);
}

bool FontUtil::IsMonospacedFont(const String& familyName) {
    return IsListed(kMonospacedFontNames, familyName);
}

bool FontUtil::IsBoldSimulationAllowedOnSemibold(const String& familyName) {
    return IsListed(kSemiboldBoldSimulationNames, familyName);
}

bool FontUtil::IsAsianFont(const String& name) {
    return IsListed(kAsianFontNames, name);
}

}  // namespace Quiren
