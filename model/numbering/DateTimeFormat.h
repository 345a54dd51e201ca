// Dates and times written through a date-time picture (dddd, d MMMM yyyy 'at' h:mm AM/PM): the
// picture language of word-processing date fields. Standard elements go through a
// `CalendarFormatter` of the chosen calendar; the East Asian elements (Japanese numerals, eras,
// designators, weekday signs) are written here, and `JapaneseDateTimeFormat` knows the Japanese
// eras. Names and patterns follow the current thread's culture.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "base/core/DateTime.h"
#include "base/core/String.h"
#include "base/core/StringBuilder.h"
#include "model/numbering/CalendarFormatter.h"
#include "model/numbering/CalendarType.h"

namespace Quiren::Numbering {

class DateTimeFormat {
public:
    // The one entry: the picture written for the date. The language identifier only chooses the
    // Japanese form (primary language 17); Saka-era and Um-al-Qura dates are written in the
    // Gregorian calendar. A calendar type outside 0-4 raises the argument-out-of-range error
    // naming "calendarType" before anything is written. A null picture writes nothing.
    static String FormatDateTime(const String& picture, DateTime date, int32_t lcid,
                                 Tarnel::CalendarType calendarType);

    explicit DateTimeFormat(DateTime date);
    DateTimeFormat(DateTime date, std::unique_ptr<CalendarFormatter> formatter);
    DateTimeFormat(const DateTimeFormat&) = delete;
    DateTimeFormat& operator=(const DateTimeFormat&) = delete;
    virtual ~DateTimeFormat() = default;

    String FormatDateTimeCore(const String& picture);

    // Element operations: each writes one element at `index` and answers the picture characters
    // it consumed (AM/PM: 0 when no designator element starts there).
    int32_t ProcessAmpmPictureElement(const String& picture, int32_t index);
    int32_t ProcessPictureElements(const String& picture, int32_t index);
    int32_t AppendStandardPattern(const String& picture, int32_t index, int32_t maximumRun);

    // The length of the run of the character at `index`, 1 to `maximum`.
    static int32_t CountSameCharacters(const String& picture, int32_t index, int32_t maximum);
    // The length of the first entry that `text` starts with (ordinal), or 0.
    static int32_t GetPrefixLength(std::u16string_view text, std::span<const std::u16string_view> list);
    static int32_t To12Hour(int32_t hour) noexcept { return hour % 12 == 0 ? 12 : hour % 12; }

protected:
    virtual String GetYearInArabicDigits(int32_t run, const String& picture, int32_t index);
    virtual String GetYearInEastAsianDigits(int32_t run);
    virtual String GetEastAsianDayName();
    virtual String GetEastAsianDayNameOrNumber();
    virtual String GetEastAsianDayNameAaa(int32_t run);
    virtual String GetEastAsianAmpmDesignator();
    virtual int32_t MaxCharEastAsianYearPictureElementRepetitions() { return 4; }

    void AppendJapaneseNumeral(int64_t value);
    String GetJapaneseEra(int32_t run);
    String GetJapaneseEraGG(int32_t run) { return GetJapaneseEra(run + 1); }
    [[nodiscard]] DateTime Date() const noexcept { return date_; }

private:
    DateTime date_;
    std::unique_ptr<CalendarFormatter> formatter_;
    StringBuilder out_;
};

}  // namespace Quiren::Numbering
