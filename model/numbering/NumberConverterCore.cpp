#include "model/numbering/NumberConverterCore.h"

#include <iterator>
#include <string>

#include "base/core/Format.h"
#include "base/platform/CultureServicesPal.h"
#include "base/platform/FormatterPal.h"
#include "base/platform/SystemPal.h"
#include "base/util/StringUtil.h"
#include "model/numbering/ChineseNumber.h"
#include "model/numbering/GreekNumber.h"
#include "model/numbering/GroupSplitter.h"
#include "model/numbering/HebrewNumber.h"
#include "model/numbering/JapaneseNumber.h"
#include "model/numbering/KoreanNumber.h"
#include "model/numbering/OrdinalNumber.h"
#include "model/numbering/TextualNumber.h"
#include "model/numbering/ThaiArabicNumber.h"
#include "model/numbering/VietnameseNumber.h"
#include "model/numbering/ZodiacNumber.h"

namespace Quiren::Numbering {
namespace {

using Common::FormatterPal;
using C = NumberStyleCore;

constexpr const char16_t* kRoman[3][10] = {
    {u"", u"i", u"ii", u"iii", u"iv", u"v", u"vi", u"vii", u"viii", u"ix"},
    {u"", u"x", u"xx", u"xxx", u"xl", u"l", u"lx", u"lxx", u"lxxx", u"xc"},
    {u"", u"c", u"cc", u"ccc", u"cd", u"d", u"dc", u"dcc", u"dccc", u"cm"},
};

constexpr char16_t kEnglish[] = u"abcdefghijklmnopqrstuvwxyz";
constexpr char16_t kSwedish[] = u"abcdefghijklmnopqrstuvwxyz\u00E5\u00E4\u00F6";
constexpr char16_t kTurkish[] = u"abc\u00E7defg\u011Fh\u0131ijklmno\u00F6prs\u015Ftu\u00FCvyz";
constexpr char16_t kRussian[] =
    u"\u0430\u0431\u0432\u0433\u0434\u0435\u0436\u0437\u0438\u043A\u043B\u043C\u043D\u043E\u043F\u0440"
    u"\u0441\u0442\u0443\u0444\u0445\u0446\u0447\u0448\u0449\u044B\u044D\u044E\u044F";
constexpr char16_t kThai[] =
    u"\u0E01\u0E02\u0E04\u0E07\u0E08\u0E09\u0E0A\u0E0B\u0E0C\u0E0D\u0E0E\u0E0F\u0E10\u0E11\u0E12\u0E13"
    u"\u0E14\u0E15\u0E16\u0E17\u0E18\u0E19\u0E1A\u0E1B\u0E1C\u0E1D\u0E1E\u0E1F\u0E20\u0E21\u0E22\u0E23"
    u"\u0E25\u0E27\u0E28\u0E29\u0E2A\u0E2B\u0E2C\u0E2D\u0E2E";
static_assert(std::size(kSwedish) - 1 == 29 && std::size(kTurkish) - 1 == 29 &&
              std::size(kRussian) - 1 == 29 && std::size(kThai) - 1 == 41);

constexpr char16_t kChicago[] = u"*\u2020\u2021\u00A7";
constexpr char16_t kArabicAlpha[] =
    u"\u0623\u0628\u062A\u062B\u062C\u062D\u062E\u062F\u0630\u0631\u0632\u0633\u0634\u0635\u0636\u0637"
    u"\u0638\u0639\u063A\u0641\u0642\u0643\u0644\u0645\u0646\u0647\u0648\u064A";
constexpr char16_t kArabicAbjad[] =
    u"\u0623\u0628\u062C\u062F\u0647\u0648\u0632\u062D\u0637\u064A\u0643\u0644\u0645\u0646\u0633\u0639"
    u"\u0641\u0635\u0642\u0631\u0634\u062A\u062B\u062E\u0630\u0636\u063A\u0638";

String Padded(int64_t number, int32_t width) {
    switch (width) {
        case 2:
            return FormatterPal::IntToStrD2(number);
        case 3:
            return FormatterPal::IntToStrD3(number);
        case 4:
            return FormatterPal::IntToStrD4(number);
        default:
            return FormatterPal::IntToStrD5(number);
    }
}

String UpperInCulture(const String& text, int32_t lcid) {
    return Common::CultureServicesPal::ToUpper(text, Common::SystemPal::TryGetCulture(lcid));
}

bool IsSpelledOut(C code) {
    return code == C::Number || code == C::OrdinalText;
}

}  // namespace

String NumberConverterCore::NumberToLocalizedString(int64_t number, NumberStyleCore code, bool capital,
                                                    int32_t lcid) {
    if (code == C::Ordinal && number >= 0)
        return OrdinalNumber::ToLocalizedOrdinalNumber(number, lcid);
    return NumberToString(number, code, capital, lcid);
}

String NumberConverterCore::NumberToString(int64_t number, NumberStyleCore code, bool capital, int32_t lcid) {
    if (code == C::None || code == C::Bullet)
        return u"";
    if (number < 0 && !IsSpelledOut(code))
        return ToArabic(number);
    switch (code) {
        case C::UppercaseRoman:
            return ToUppercaseRoman(number);
        case C::LowercaseRoman:
            return ToLowercaseRoman(number);
        case C::UppercaseLetter:
            return ToUppercaseLetter(number, lcid);
        case C::LowercaseLetter:
            return ToLowercaseLetter(number, lcid);
        case C::Ordinal:
            return OrdinalNumber::ToOrdinalNumber(number);
        case C::Number:
            return TextualNumber::ToFullString(number, true, capital, lcid);
        case C::OrdinalText:
            return TextualNumber::ToFullString(number, false, capital, lcid);
        case C::Hex:
            return ToHex(number);
        case C::ChicagoManual:
            return ToChicagoManualOfStyle(number);
        case C::Kanji:
            return JapaneseNumber::ToJapaneseDigital(number, 0);
        case C::KanjiDigit:
            return JapaneseNumber::ToJapaneseCounting(number);
        case C::AiueoHalfWidth:
            return JapaneseNumber::ToAiueo(number, true);
        case C::ArabicFullWidth:
            return ToArabicFullWidth(number);
        case C::NumberInCircle:
        case C::GB3:
            return ToNumberInCircle(number);
        case C::Aiueo:
            return JapaneseNumber::ToAiueo(number, false);
        case C::Iroha:
            return JapaneseNumber::ToIroha(number);
        case C::LeadingZero:
            return Padded(number, 2);
        case C::LeadingZero3:
            return Padded(number, 3);
        case C::LeadingZero4:
            return Padded(number, 4);
        case C::LeadingZero5:
            return Padded(number, 5);
        case C::Ganada:
            return KoreanNumber::ToGanada(number);
        case C::Chosung:
            return KoreanNumber::ToChosung(number);
        case C::GB1:
            return ToDecimalEnclosedFullstop(number);
        case C::GB2:
            return ToDecimalEnclosedParen(number);
        case C::GB4:
            return ToIdeographEnclosedCircle(number);
        case C::Zodiac1:
            return ZodiacNumber::ToZodiac1(number);
        case C::Zodiac2:
            return ZodiacNumber::ToZodiac2(number);
        case C::Zodiac3:
            return ZodiacNumber::ToZodiac3(number);
        case C::TradChinNum1:
        case C::TradChinNum2:
        case C::TradChinNum3:
        case C::SimpChinNum1:
        case C::SimpChinNum2:
        case C::SimpChinNum3:
            return ChineseNumber::ToChineseCountingSystem(number, code);
        case C::Hangul:
            return KoreanNumber::ToHangul(number);
        case C::Hanja:
            return KoreanNumber::ToKoreanDigital2(number);
        case C::Hebrew1:
            return HebrewNumber::ToHebrew1(number);
        case C::Hebrew2:
            return HebrewNumber::ToHebrew2(number);
        case C::Arabic1:
        case C::Arabic2:
            return ToArabicAlphaOrAbjad(number, code);
        case C::ThaiLetter:
            return ToLowercaseLetter(number, 30);
        case C::ThaiArabic:
            return ThaiArabicNumber::ToThaiArabic(number);
        case C::VietCardinalText:
            return VietnameseNumber::ToVietnameseCardinal(number);
        case C::NumberInDash:
            return ToNumberInDash(number);
        case C::LowercaseRussian:
            return ToLowercaseLetter(number, 1049);
        case C::UppercaseRussian:
            return ToUppercaseLetter(number, 1049);
        default:
            return ToArabic(number);
    }
}

String NumberConverterCore::ToArabic(int64_t number) {
    return FormatterPal::IntToStr(number);
}

String NumberConverterCore::ToLowercaseRoman(int64_t number) {
    if (number < 0 || number > kMaxRoman)
        return ToArabic(number);
    std::vector<int32_t> groups = GroupSplitter::SplitToGroups(number, 3);
    std::u16string out;
    if (groups.size() >= 2)
        out.append(static_cast<size_t>(groups[1]), u'm');
    int32_t low = groups[0];
    out.append(kRoman[2][low / 100]);
    out.append(kRoman[1][low / 10 % 10]);
    out.append(kRoman[0][low % 10]);
    return String(out);
}

String NumberConverterCore::ToUppercaseRoman(int64_t number) {
    return ToLowercaseRoman(number).ToUpperInvariant();
}

std::u16string_view NumberConverterCore::GetAlphabetLetters(int32_t lcid) noexcept {
    switch (lcid) {
        case 1053:
            return kSwedish;
        case 1055:
            return kTurkish;
        case 1049:
            return kRussian;
        case 30:
            return kThai;
        default:
            return kEnglish;
    }
}

String NumberConverterCore::ToAlphabetCore(int64_t number, std::u16string_view alphabet) {
    if (number <= 0 || number > 2147483647)
        return u"";
    auto length = static_cast<int64_t>(alphabet.size());
    int64_t k = (number - 1) / length;
    if (k + 1 > kMaxLetterRepeats)
        return ToArabic(number);
    return String(alphabet[static_cast<size_t>(number - 1 - k * length)], static_cast<int32_t>(k + 1));
}

String NumberConverterCore::ToLowercaseLetter(int64_t number, int32_t lcid) {
    if (lcid == 1032)
        return GreekNumber::ToGreek(number);
    return ToAlphabetCore(number, GetAlphabetLetters(lcid));
}

String NumberConverterCore::ToUppercaseLetter(int64_t number, int32_t lcid) {
    return UpperInCulture(ToLowercaseLetter(number, lcid), lcid);
}

String NumberConverterCore::ToHex(int64_t number) {
    if (number >= INT32_MIN && number <= INT32_MAX)
        return FormatterPal::IntToStrX(static_cast<int32_t>(number));
    return FormatterPal::Int64ToStrX(number);
}

String NumberConverterCore::ToChicagoManualOfStyle(int64_t number) {
    return ToAlphabetCore(number, kChicago);
}

String NumberConverterCore::ToArabicFullWidth(int64_t number) {
    std::u16string out(ToArabic(number).View());
    for (char16_t& c : out)
        if (c >= u'0' && c <= u'9')
            c = static_cast<char16_t>(u'\uFF10' + (c - u'0'));
    return String(out);
}

String NumberConverterCore::ToUnicodeCharacter(int64_t number, char16_t first, char16_t last) {
    if (number >= 1 && number <= last - first + 1)
        return String(static_cast<char16_t>(first + number - 1), 1);
    return ToArabic(number);
}

String NumberConverterCore::ToNumberInCircle(int64_t number) {
    return ToUnicodeCharacter(number, u'\u2460', u'\u2473');
}

String NumberConverterCore::ToDecimalEnclosedFullstop(int64_t number) {
    return ToUnicodeCharacter(number, u'\u2488', u'\u249B');
}

String NumberConverterCore::ToDecimalEnclosedParen(int64_t number) {
    return ToUnicodeCharacter(number, u'\u2474', u'\u2487');
}

String NumberConverterCore::ToDecimalEnclosedCircleChinese(int64_t number) {
    return ToNumberInCircle(number);
}

String NumberConverterCore::ToIdeographEnclosedCircle(int64_t number) {
    return ToUnicodeCharacter(number, u'\u3220', u'\u3229');
}

String NumberConverterCore::ToArabicAlphaOrAbjad(int64_t number, NumberStyleCore code) {
    if (number <= 0)
        return u"";
    int64_t v = GetCycledValue(number);
    const char16_t* letters = code == C::Arabic1 ? kArabicAlpha : kArabicAbjad;
    return String(letters[(v - 1) % 28], static_cast<int32_t>((v - 1) / 28 + 1));
}

String NumberConverterCore::ToNumberInDash(int64_t number) {
    return Format(u"- {0} -", ToArabic(number));
}

int32_t NumberConverterCore::ParseExcelColumnName(const String& name) {
    if (name.IsEmpty() || name.Length() > 7)
        return -1;
    int64_t acc = 0;
    std::u16string_view units = name.View();
    for (size_t i = 0; i + 1 < units.size(); ++i)
        acc = (acc + StringUtil::LetterToInt(units[i]) + 1) * 26;
    acc += StringUtil::LetterToInt(units.back());
    return acc > INT32_MAX ? -1 : static_cast<int32_t>(acc);
}

String NumberConverterCore::ToExcelColumnName(int32_t index) {
    if (index < 0)
        return String();
    std::u16string out;
    for (int64_t n = index; n >= 0; n = n / 26 - 1)
        out.insert(out.begin(), static_cast<char16_t>(u'A' + n % 26));
    return String(out);
}

}  // namespace Quiren::Numbering
