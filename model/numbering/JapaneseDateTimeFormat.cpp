#include "model/numbering/JapaneseDateTimeFormat.h"

#include <array>

#include "base/core/Exceptions.h"
#include "base/platform/FormatterPal.h"
#include "model/numbering/JapaneseNumber.h"

namespace Quiren::Numbering {
namespace {

using Era = JapaneseDateTimeFormat::Era;

// Newest first; the last beginning is the earliest date with an era.
const std::array<Era, 5>& Eras() {
    static const std::array<Era, 5> eras = {{
        {DateTime(2019, 5, 1), u"\u4EE4\u548C", u"\u4EE4", u"R"},
        {DateTime(1989, 1, 8), u"\u5E73\u6210", u"\u5E73", u"H"},
        {DateTime(1926, 12, 25), u"\u662D\u548C", u"\u662D", u"S"},
        {DateTime(1912, 7, 30), u"\u5927\u6B63", u"\u5927", u"T"},
        {DateTime(1868, 1, 1), u"\u660E\u6CBB", u"\u660E", u"M"},
    }};
    return eras;
}

constexpr char16_t kDayNames[] = u"\u65E5\u6708\u706B\u6C34\u6728\u91D1\u571F";

String Text(const char16_t* text) {
    return String(std::u16string_view(text));
}

}  // namespace

const JapaneseDateTimeFormat::Era* JapaneseDateTimeFormat::GetJapaneseEra(DateTime date) {
    for (const Era& era : Eras())
        if (era.Beginning <= date)
            return &era;
    return nullptr;
}

int32_t JapaneseDateTimeFormat::GetJapaneseEraYear(DateTime date) {
    const Era* era = GetJapaneseEra(date);
    if (!era)
        throw ArgumentOutOfRangeException(u"date", u"Japanese Era is not defined for the given date.");
    return date.Year() - era->Beginning.Year() + 1;
}

String JapaneseDateTimeFormat::GetJapaneseEraName(DateTime date) {
    const Era* era = GetJapaneseEra(date);
    return era ? Text(era->Name) : String(u"");
}

String JapaneseDateTimeFormat::GetJapaneseEraAbbreviated(DateTime date) {
    const Era* era = GetJapaneseEra(date);
    return era ? Text(era->Abbreviation) : String(u"");
}

String JapaneseDateTimeFormat::GetJapaneseEraAbbreviatedEnglish(DateTime date) {
    const Era* era = GetJapaneseEra(date);
    return era ? Text(era->EnglishAbbreviation) : String(u"");
}

String JapaneseDateTimeFormat::GetJapaneseYearInArabicDigits(int32_t run, DateTime date,
                                                             const String& picture, int32_t index) {
    if (!GetJapaneseEra(date))
        return u"";
    int32_t year = GetJapaneseEraYear(date);
    if (year == 1 && picture.Substring(index).Contains(u'\u5E74'))
        return u"\u5143";
    if (run >= 2 && year < 10)
        return Common::FormatterPal::IntToStrD2(year);
    return Common::FormatterPal::IntToStr(year);
}

String JapaneseDateTimeFormat::GetJapaneseDayNameAbbreviated(DateTime date) {
    return String(kDayNames[static_cast<size_t>(date.DayOfWeek())], 1);
}

String JapaneseDateTimeFormat::GetYearInArabicDigits(int32_t run, const String& picture, int32_t index) {
    return GetJapaneseYearInArabicDigits(run, Date(), picture, index);
}

String JapaneseDateTimeFormat::GetYearInEastAsianDigits(int32_t run) {
    if (run == 2)
        return DateTimeFormat::GetYearInEastAsianDigits(run);
    if (!GetJapaneseEra(Date()))
        return u"";
    return JapaneseNumber::ToJapaneseCounting(GetJapaneseEraYear(Date()));
}

String JapaneseDateTimeFormat::GetEastAsianDayNameAaa(int32_t run) {
    return run == 3 ? GetJapaneseDayNameAbbreviated(Date()) : DateTimeFormat::GetEastAsianDayNameAaa(run);
}

String JapaneseDateTimeFormat::GetEastAsianAmpmDesignator() {
    return Date().Hour() < 12 ? String(u"\u5348\u524D") : String(u"\u5348\u5F8C");
}

}  // namespace Quiren::Numbering
