#include "text/fontsources/data/FontUtil.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <string_view>

#include "text/encoding/Encoding.h"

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

constexpr std::array<std::u16string_view, 5> kCommonSystemFontNames = {
    u"Arial", u"Times New Roman", u"Courier New", u"Symbol", u"Wingdings"};

constexpr std::array<std::u16string_view, 7> kKerningDisablesHangingPunctuationNames = {
    u"Times New Roman",    u"Verdana", u"Calibri", u"Calibri Light", u"Arial",
    u"Arabic Typesetting", u"Cambria"};

constexpr std::array<std::u16string_view, 3> kZeroWidthSpaceCellEndNames = {u"Calibri", u"Calibri Light",
                                                                            u"MS Gothic"};

constexpr std::array<std::u16string_view, 4> kSymbolicNameParts = {u"Symbol", u"Webdings", u"Wingdings",
                                                                   u"Dingbats"};

struct CodePageCharset {
    int32_t codePage;
    int32_t charset;
};

constexpr std::array<CodePageCharset, 14> kCodePageCharsets = {{{1252, 0},
                                                                {932, 128},
                                                                {949, 129},
                                                                {936, 134},
                                                                {950, 136},
                                                                {1253, 161},
                                                                {1254, 162},
                                                                {1258, 163},
                                                                {1255, 177},
                                                                {1256, 178},
                                                                {1257, 186},
                                                                {1251, 204},
                                                                {874, 222},
                                                                {1250, 238}}};

struct NamePair {
    std::u16string_view from;
    std::u16string_view to;
};

constexpr std::array<NamePair, 6> kFontSubstitutes = {{{u"Courier", u"Courier New"},
                                                       {u"David Transparent", u"David"},
                                                       {u"Fixed Miriam Transparent", u"Miriam Fixed"},
                                                       {u"Miriam Transparent", u"Miriam"},
                                                       {u"Rod Transparent", u"Rod"},
                                                       {u"Times", u"Times New Roman"}}};

constexpr std::array<NamePair, 5> kOldNames = {{{u"Helv", u"Arial"},
                                                {u"Tms Rmn", u"Times New Roman"},
                                                {u"MS Serif", u"Times New Roman"},
                                                {u"MS Sans Serif", u"Microsoft Sans Serif"},
                                                {u"Courier", u"Courier New"}}};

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

// Built on first use: function-local statics are initialised once, under the compiler's lock. Keys
// are views of literals, so readers on any thread share them safely.
const std::map<std::u16string_view, int32_t>& SpaceShrinkabilityRatios() {
    static const std::map<std::u16string_view, int32_t> ratios = {
        {u"Courier New", 582},   {u"Consolas", 550},          {u"Lucida Console", 575},
        {u"Arial", 100},         {u"Century", 100},           {u"Century Gothic", 100},
        {u"SimSun", 500},        {u"Verdana", 288},           {u"DotumChe", 500},
        {u"Comic Sans MS", 160}, {u"Comic Sans MS Bold", 425}};
    return ratios;
}

const std::map<std::u16string_view, float>& SubscriptOffsetFactors() {
    static const std::map<std::u16string_view, float> factors = {
        {u"Arial", 0.07f}, {u"Courier New", 0.105f}, {u"SimSun", 0.065f}, {u"Calibri", 0.1f}};
    return factors;
}

String MapEachUnit(const String& text, char16_t (*map)(char16_t) noexcept) {
    if (text.IsNull())
        return text;
    std::u16string mapped(text.View());
    for (char16_t& c : mapped)
        c = map(c);
    return String(mapped);
}

constexpr float kDefaultSubscriptOffsetFactor = 0.15f;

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

bool FontUtil::IsSymbolic(const String& name) {
    if (name.IsNull())
        return false;
    if (name.EqualsIgnoreCase(u"Segoe UI Symbol") || name.EqualsIgnoreCase(u"Noto Sans Symbols"))
        return false;
    for (std::u16string_view part : kSymbolicNameParts)
        if (name.Contains(part))
            return true;
    return false;
}

bool FontUtil::IsCommonSystemFont(const String& name) {
    return IsListed(kCommonSystemFontNames, name);
}

bool FontUtil::DoesFontAllowKerningToDisableHangingPunctuation(const String& name) {
    return IsListed(kKerningDisablesHangingPunctuationNames, name);
}

bool FontUtil::IsCarriageReturnInLastCellParagraphConvertedToZeroWidthSpace(const String& name) {
    return IsListed(kZeroWidthSpaceCellEndNames, name);
}

String FontUtil::OldNameToNewName(const String& name) {
    for (const NamePair& pair : kOldNames)
        if (name.View() == pair.from)
            return String(pair.to);
    return name;
}

String FontUtil::GetBaseFontName(const String& name) {
    if (name.IsNull())
        return name;
    const int32_t blank = name.LastIndexOf(u' ');
    const String suffix = name.Substring(blank + 1);
    if (suffix.IsEmpty() || CharsetNamed(kNameSuffixes, suffix.View()) == -1)
        return name;
    if (suffix.Length() < name.Length() - 1)
        return name.Substring(0, blank);
    return name;
}

String FontUtil::GetFontSubstitute(const String& name) {
    if (name.IsNull())
        return String();
    // Six entries: a scan costs less than building a map.
    for (const NamePair& pair : kFontSubstitutes)
        if (name.EqualsIgnoreCase(String(pair.from)))
            return String(pair.to);
    return String();
}

String FontUtil::SymbolToUnicode(const String& text) {
    return MapEachUnit(text, &FontUtil::SymbolToUnicode);
}

String FontUtil::UnicodeToSymbol(const String& text) {
    return MapEachUnit(text, &FontUtil::UnicodeToSymbol);
}

int32_t FontUtil::GetFixedFontSize(int32_t halfPoints, int32_t defaultSize) noexcept {
    if (halfPoints < -kMaxFixableFontSize || halfPoints > kMaxFixableFontSize)
        return defaultSize;
    if (halfPoints < 0)
        return kMaxFontSize;
    if (halfPoints < kMinFontSize)
        return kMinFontSize;
    return std::min(halfPoints, kMaxFontSize);
}

int32_t FontUtil::GetRatio(const String& name) {
    if (name.IsNull())
        return 0;
    const std::map<std::u16string_view, int32_t>& ratios = SpaceShrinkabilityRatios();
    auto found = ratios.find(name.View());
    return found == ratios.end() ? 0 : found->second;
}

float FontUtil::GetFontSubscriptOffsetFactor(const String& familyName, bool useDefault) {
    if (useDefault || familyName.IsNull())
        return kDefaultSubscriptOffsetFactor;
    const std::map<std::u16string_view, float>& factors = SubscriptOffsetFactors();
    auto found = factors.find(familyName.View());
    return found == factors.end() ? kDefaultSubscriptOffsetFactor : found->second;
}

int32_t FontUtil::CharsetByIanaName(const String& name) {
    if (name.IsEmpty())
        return -1;
    const int32_t charset = CharsetNamed(kIanaNames, name.View());
    if (charset != -1)
        return charset;
    Ref<Encoding> encoding = Encoding::TryGetEncoding(name);
    return encoding ? CharsetFromCodePage(encoding->CodePage()) : -1;
}

int32_t FontUtil::CharsetFromCodePage(int32_t codePage) noexcept {
    for (const CodePageCharset& entry : kCodePageCharsets)
        if (entry.codePage == codePage)
            return entry.charset;
    return 0;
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

}  // namespace Quiren
