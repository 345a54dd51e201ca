// The Japanese form of date-time pictures: era names and era years, Japanese weekday signs and
// designators. Always in the Gregorian calendar.
#pragma once

#include <cstdint>

#include "base/core/DateTime.h"
#include "base/core/String.h"
#include "model/numbering/DateTimeFormat.h"

namespace Quiren::Numbering {

class JapaneseDateTimeFormat final : public DateTimeFormat {
public:
    struct Era {
        DateTime Beginning;
        const char16_t* Name;
        const char16_t* Abbreviation;
        const char16_t* EnglishAbbreviation;
    };

    explicit JapaneseDateTimeFormat(DateTime date) : DateTimeFormat(date) {}

    // The era of the date, newest first; null before 1868-01-01.
    static const Era* GetJapaneseEra(DateTime date);
    // Year 1 is the era's first year. A date without an era raises the argument-out-of-range error
    // "Japanese Era is not defined for the given date." naming "date".
    static int32_t GetJapaneseEraYear(DateTime date);
    static String GetJapaneseEraName(DateTime date);
    static String GetJapaneseEraAbbreviated(DateTime date);
    static String GetJapaneseEraAbbreviatedEnglish(DateTime date);
    // The era year in digits: "元" for year 1 when the picture from `index` holds 年, a leading 0
    // below 10 for runs of 2 or more, empty without an era.
    static String GetJapaneseYearInArabicDigits(int32_t run, DateTime date, const String& picture,
                                                int32_t index);
    static String GetJapaneseDayNameAbbreviated(DateTime date);

protected:
    String GetYearInArabicDigits(int32_t run, const String& picture, int32_t index) override;
    String GetYearInEastAsianDigits(int32_t run) override;
    String GetEastAsianDayName() override { return GetJapaneseDayNameAbbreviated(Date()); }
    String GetEastAsianDayNameOrNumber() override { return GetJapaneseDayNameAbbreviated(Date()); }
    String GetEastAsianDayNameAaa(int32_t run) override;
    String GetEastAsianAmpmDesignator() override;
    int32_t MaxCharEastAsianYearPictureElementRepetitions() override { return 2; }
};

}  // namespace Quiren::Numbering
