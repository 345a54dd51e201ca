#include "base/platform/CultureInfo.h"

#include <utility>

namespace Quiren {

int32_t DateTimeFormatInfo::ToFourDigitYear(int32_t year) const noexcept {
    if (year < 0 || year >= 100)
        return year;
    int32_t century = TwoDigitYearMax / 100 * 100;
    int32_t result = century + year;
    return result > TwoDigitYearMax ? result - 100 : result;
}

DateTimeFormatInfo DateTimeFormatInfo::WithCalendar(CalendarKind calendar) const {
    DateTimeFormatInfo copy = *this;
    copy.Calendar = calendar;
    return copy;
}

CultureInfo::CultureInfo(String name, int32_t lcid, String twoLetterName, NumberFormatInfo numberFormat,
                         DateTimeFormatInfo dateTimeFormat, String listSeparator,
                         std::vector<CalendarKind> optionalCalendars)
    : name_(std::move(name)),
      lcid_(lcid),
      twoLetterName_(std::move(twoLetterName)),
      numberFormat_(std::move(numberFormat)),
      dateTimeFormat_(std::move(dateTimeFormat)),
      listSeparator_(std::move(listSeparator)),
      optionalCalendars_(optionalCalendars.empty() ? std::vector<CalendarKind>{CalendarKind::Gregorian}
                                                   : std::move(optionalCalendars)) {}

namespace {

CultureInfo* BuildInvariant() {
    DateTimeFormatInfo date;
    date.MonthNames = {u"January", u"February", u"March",     u"April",   u"May",      u"June",
                       u"July",    u"August",   u"September", u"October", u"November", u"December"};
    date.AbbreviatedMonthNames = {u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun",
                                  u"Jul", u"Aug", u"Sep", u"Oct", u"Nov", u"Dec"};
    date.MonthGenitiveNames = date.MonthNames;
    date.AbbreviatedMonthGenitiveNames = date.AbbreviatedMonthNames;
    date.DayNames = {u"Sunday", u"Monday", u"Tuesday", u"Wednesday", u"Thursday", u"Friday", u"Saturday"};
    date.AbbreviatedDayNames = {u"Sun", u"Mon", u"Tue", u"Wed", u"Thu", u"Fri", u"Sat"};
    date.TwoDigitYearMax = 2049;
    auto* culture = new CultureInfo(u"", 127, u"iv", NumberFormatInfo(), std::move(date), u",");
    culture->MakeImmortal();
    return culture;
}

}  // namespace

CultureInfo* CultureInfo::InvariantCulture() {
    static CultureInfo* const invariant = BuildInvariant();
    return invariant;
}

}  // namespace Quiren
