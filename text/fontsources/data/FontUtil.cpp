#include "text/fontsources/data/FontUtil.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "base/util/StringViewUtil.h"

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

struct NamedCharset {
    int32_t charset;
    std::u16string_view name;
};

constexpr std::array<NamedCharset, 16> kIanaNames = {{{0, u"iso-8859-1"},
                                                      {77, u"macintosh"},
                                                      {128, u"shift_jis"},
                                                      {129, u"ks_c-5601-1987"},
                                                      {130, u"KS C-5601-1992"},
                                                      {134, u"GBK"},
                                                      {136, u"Big5"},
                                                      {161, u"windows-1253"},
                                                      {162, u"iso-8859-9"},
                                                      {163, u"windows-1258"},
                                                      {177, u"windows-1255"},
                                                      {178, u"windows-1256"},
                                                      {186, u"windows-1257"},
                                                      {204, u"windows-1251"},
                                                      {222, u"windows-874"},
                                                      {238, u"windows-1250"}}};

// The last word of a font name that names its character set.
constexpr std::array<NamedCharset, 11> kNameSuffixes = {{{178, u"(Arabic)"},
                                                         {238, u"CE"},
                                                         {204, u"Cyr"},
                                                         {163, u"(Vietnamese)"},
                                                         {0, u"Western"},
                                                         {177, u"(Hebrew)"},
                                                         {162, u"Tur"},
                                                         {161, u"Greek"},
                                                         {186, u"Baltic"},
                                                         {222, u"(Thai)"},
                                                         {128, u"JP"}}};

template <size_t N>
int32_t CharsetNamed(const std::array<NamedCharset, N>& table, std::u16string_view name) {
    for (const NamedCharset& entry : table)
        if (entry.name == name)
            return entry.charset;
    return -1;
}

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

int32_t FontUtil::CharsetByIanaName(const String& name) {
    return name.IsEmpty() ? -1 : CharsetNamed(kIanaNames, name.View());
}

String FontUtil::IanaNameByCharset(int32_t charset) {
    for (const NamedCharset& entry : kIanaNames)
        if (entry.charset == charset)
            return String(entry.name);
    return String(u"");
}

int32_t FontUtil::CharsetFromFontName(const String& name) {
    if (name.IsNull())
        return -1;
    const String suffix = name.Substring(name.LastIndexOf(u' ') + 1);
    const int32_t charset = CharsetNamed(kNameSuffixes, suffix.View());
    if (charset != -1)
        return charset;
    if (suffix.ToUpperInvariant() == u"BATANG")
        return 129;
    return suffix == u"\u660E\u671D" ? 128 : -1;
}

int32_t FontUtil::ResolveCharset(const String& ianaName, const String& fontName) {
    const int32_t charset = CharsetByIanaName(ianaName);
    return charset != -1 ? charset : CharsetFromFontName(fontName);
}

// Name lookups of font choice and fallback.

bool FontUtil::IsSymbolic(const String& name) {
    if (name.IsNull())
        return false;
    if (name.EqualsIgnoreCase(u"Segoe UI Symbol") || name.EqualsIgnoreCase(u"Noto Sans Symbols"))
        return false;
    for (std::u16string_view part : {u"Symbol", u"Webdings", u"Wingdings", u"Dingbats"})
        if (name.Contains(part))
            return true;
    return false;
}

String FontUtil::GetFontSubstitute(const String& name) {
    static constexpr std::pair<std::u16string_view, std::u16string_view> kSubstitutes[] = {
        {u"Courier", u"Courier New"},
        {u"David Transparent", u"David"},
        {u"Fixed Miriam Transparent", u"Miriam Fixed"},
        {u"Miriam Transparent", u"Miriam"},
        {u"Rod Transparent", u"Rod"},
        {u"Times", u"Times New Roman"},
    };
    if (name.IsNull())
        return String();
    for (const auto& [from, to] : kSubstitutes)
        if (StringViewUtil::EqualsIgnoreCase(name.View(), from))
            return String(to);
    return String();
}

}  // namespace Quiren
