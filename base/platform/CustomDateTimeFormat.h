// Custom date-time patterns: a date written by a pattern of letters and the culture data of a
// `DateTimeFormatInfo`, in the data's calendar.
//
//   d dd         day of the month, without / with a leading zero; ddd dddd the weekday name
//   M MM         month number; MMM MMMM the month name (the form after a day number, where the
//                language has one, when the pattern also holds d or dd)
//   y yy yyy...  year of the century without / with a leading zero; three or more: padded to the run
//   h hh H HH    hour on the 12- / 24-hour clock; m mm s ss minute, second
//   f... F...    fractions of a second (F drops trailing zeros); t tt the AM/PM designator
//   : /          the data's time and date separators
//   '...' "..."  literal text; \x the character x; % before a single letter makes it a pattern
//
// Every other character, letters included, is written unchanged, so "%der" writes "1er".
// Runs longer than their longest form use the longest form.
#pragma once

#include <string_view>

#include "base/core/DateTime.h"
#include "base/core/String.h"
#include "base/platform/CultureInfo.h"

namespace Quiren::Common {

class CustomDateTimeFormat {
public:
    CustomDateTimeFormat() = delete;

    static String Format(DateTime value, std::u16string_view pattern, const DateTimeFormatInfo& data);
};

}  // namespace Quiren::Common
