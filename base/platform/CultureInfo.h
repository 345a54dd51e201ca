// A culture: its name, Windows language identifier and the number and date data that culture-aware
// formatting reads. Cultures are immutable; the ones handed out by lookup are built once from ICU
// (with a few values overridden where the library's own conventions differ), cached for the life of
// the process and immortal, so any thread may hold and read them.
#pragma once

#include <cstdint>
#include <vector>

#include "base/core/Object.h"
#include "base/core/String.h"
#include "base/platform/Calendar.h"

namespace Quiren {

// Number format data. The currency patterns are the indexes of the usual pattern tables
// ($n, n$, $ n, n $ for positive values; ($n), -$n, ... for negative ones).
struct NumberFormatInfo {
    String NumberDecimalSeparator = u".";
    String NumberGroupSeparator = u",";
    std::vector<int32_t> NumberGroupSizes{3};
    String NegativeSign = u"-";
    String PositiveSign = u"+";
    String PercentSymbol = u"%";
    String PerMilleSymbol = u"\u2030";
    String NaNSymbol = u"NaN";
    String PositiveInfinitySymbol = u"Infinity";
    String NegativeInfinitySymbol = u"-Infinity";
    String CurrencySymbol = u"\u00A4";
    int32_t CurrencyDecimalDigits = 2;
    String CurrencyDecimalSeparator = u".";
    String CurrencyGroupSeparator = u",";
    std::vector<int32_t> CurrencyGroupSizes{3};
    int32_t CurrencyPositivePattern = 0;
    int32_t CurrencyNegativePattern = 0;
    // Data owned by a culture never changes; a formatter may keep it between calls.
    bool IsReadOnly = true;
};

// Date and time format data: a culture's data is of the Gregorian calendar, and `WithCalendar`
// gives a copy set to another calendar, whose days, months and years the custom formatter then
// writes. Patterns use the letters d, M, y, H, h, m, s, f, F, t, z, K, g and ':' / '/' for the
// separators; text in quotes is literal.
struct DateTimeFormatInfo {
    String ShortDatePattern = u"MM/dd/yyyy";
    String LongDatePattern = u"dddd, dd MMMM yyyy";
    String ShortTimePattern = u"HH:mm";
    String LongTimePattern = u"HH:mm:ss";
    String DateSeparator = u"/";
    String TimeSeparator = u":";
    String AMDesignator = u"AM";
    String PMDesignator = u"PM";
    std::vector<String> MonthNames;             // 12 entries, the forms that stand alone
    std::vector<String> AbbreviatedMonthNames;  // 12 entries
    // The forms that follow a day number ("5 marca" beside "marzec"); where a language has no
    // such form they equal the names above.
    std::vector<String> MonthGenitiveNames;
    std::vector<String> AbbreviatedMonthGenitiveNames;
    std::vector<String> DayNames;             // 7 entries, Sunday first
    std::vector<String> AbbreviatedDayNames;  // 7 entries, Sunday first
    // Two-digit years read as the century window ending in this year.
    int32_t TwoDigitYearMax = 2049;
    // The calendar whose days, months and years are written.
    CalendarKind Calendar = CalendarKind::Gregorian;
    // The name of the culture the data belongs to ("" for the invariant culture): month names of a
    // calendar other than the Gregorian one come from that culture's data for the calendar.
    String CultureName;

    // The four-digit year that a two-digit year stands for.
    [[nodiscard]] int32_t ToFourDigitYear(int32_t year) const noexcept;
    // A copy that writes dates in another calendar.
    [[nodiscard]] DateTimeFormatInfo WithCalendar(CalendarKind calendar) const;
};

class CultureInfo final : public Object {
public:
    CultureInfo(String name, int32_t lcid, String twoLetterName, NumberFormatInfo numberFormat,
                DateTimeFormatInfo dateTimeFormat, String listSeparator,
                std::vector<CalendarKind> optionalCalendars = {CalendarKind::Gregorian});

    // The invariant culture: fixed data, name "", identifier 127.
    static CultureInfo* InvariantCulture();

    [[nodiscard]] const String& Name() const noexcept { return name_; }
    [[nodiscard]] int32_t LCID() const noexcept { return lcid_; }
    [[nodiscard]] const String& TwoLetterISOLanguageName() const noexcept { return twoLetterName_; }
    [[nodiscard]] const NumberFormatInfo& NumberFormat() const noexcept { return numberFormat_; }
    [[nodiscard]] const DateTimeFormatInfo& DateTimeFormat() const noexcept { return dateTimeFormat_; }
    [[nodiscard]] const String& ListSeparator() const noexcept { return listSeparator_; }
    // The calendars the culture's users write dates in, its default first; never empty.
    [[nodiscard]] const std::vector<CalendarKind>& OptionalCalendars() const noexcept {
        return optionalCalendars_;
    }
    [[nodiscard]] bool IsInvariant() const noexcept { return lcid_ == 127; }

    String ToString() const override { return name_; }

private:
    String name_;
    int32_t lcid_;
    String twoLetterName_;
    NumberFormatInfo numberFormat_;
    DateTimeFormatInfo dateTimeFormat_;
    String listSeparator_;
    std::vector<CalendarKind> optionalCalendars_;
};

}  // namespace Quiren
