#include "drawing/dml/styles/ThemeColorConverter.h"

#include <string_view>

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel::Drawing::Core::Dml {

using Tarnel::Themes::ThemeColor;

namespace {

struct ThemeColorText {
    std::u16string_view token;
    std::u16string_view name;
};

// Indexed by ThemeColor value 0-15.
constexpr ThemeColorText kThemeColorTexts[] = {
    {u"dk1", u"dark1"},       {u"lt1", u"light1"},      {u"dk2", u"dark2"},
    {u"lt2", u"light2"},      {u"accent1", u"accent1"}, {u"accent2", u"accent2"},
    {u"accent3", u"accent3"}, {u"accent4", u"accent4"}, {u"accent5", u"accent5"},
    {u"accent6", u"accent6"}, {u"hlink", u"hyperlink"}, {u"folHlink", u"followedHyperlink"},
    {u"tx1", u"text1"},       {u"tx2", u"text2"},       {u"bg1", u"background1"},
    {u"bg2", u"background2"}};

constexpr int32_t kThemeColorTextCount = static_cast<int32_t>(std::size(kThemeColorTexts));

const ThemeColorText& TextOf(ThemeColor color) {
    auto index = static_cast<int32_t>(color);
    if (index < 0 || index >= kThemeColorTextCount)
        throw ArgumentOutOfRangeException(u"color");
    return kThemeColorTexts[index];
}

}  // namespace

ThemeColor ThemeColorConverter::FromString(const String& text) noexcept {
    if (text.IsEmpty())
        return ThemeColor::None;
    for (int32_t i = 0; i < kThemeColorTextCount; ++i) {
        if (text == kThemeColorTexts[i].token || text == kThemeColorTexts[i].name)
            return static_cast<ThemeColor>(i);
    }
    return ThemeColor::Dark1;
}

String ThemeColorConverter::ToString(ThemeColor color) {
    if (color == ThemeColor::None)
        return String::Empty();
    return String(TextOf(color).token);
}

String ThemeColorConverter::ThemeReferenceToString(ThemeColor color) {
    return String(TextOf(color).name);
}

}  // namespace Quiren::Tarnel::Drawing::Core::Dml
