#include "text/fontsources/FontUtil.h"

#include <array>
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

}  // namespace

bool FontUtil::IsAsianFont(const String& name) {
    if (name.IsNull())
        return false;
    for (std::u16string_view asian : kAsianFontNames)
        if (name.View() == asian)
            return true;
    return false;
}

}  // namespace Quiren
