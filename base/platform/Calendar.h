// Calendar arithmetic for the calendars a culture may offer: the year, month, day of the month and
// day of the week of a date, and leap years. The Gregorian calendar is computed from `DateTime`
// itself; the Hebrew, Hijri (tabular, civil epoch) and other calendars come from ICU.
#pragma once

#include <cstdint>

#include "base/core/DateTime.h"

namespace Quiren {

enum class CalendarKind : int32_t {
    Gregorian,
    Hebrew,
    // The tabular Hijri calendar (thirty-year cycle, civil epoch of 16 July 622).
    Hijri,
    UmAlQura,
    Japanese,
    Buddhist,
    Taiwan,
    Persian,
};

class Calendar {
public:
    constexpr explicit Calendar(CalendarKind kind = CalendarKind::Gregorian) noexcept : kind_(kind) {}

    [[nodiscard]] constexpr CalendarKind Kind() const noexcept { return kind_; }
    // The ICU calendar keyword ("gregorian", "hebrew", "islamic-civil", ...).
    [[nodiscard]] const char* IcuName() const noexcept;
    // The calendar of an ICU keyword; false for a calendar this library does not offer.
    static bool FromIcuName(const char* name, CalendarKind& kind) noexcept;

    [[nodiscard]] int32_t GetYear(DateTime date) const;
    // 1-12, or 1-13 in a Hebrew leap year, counted from the first month of the year (Tishrei).
    [[nodiscard]] int32_t GetMonth(DateTime date) const;
    [[nodiscard]] int32_t GetDayOfMonth(DateTime date) const;
    [[nodiscard]] DayOfWeek GetDayOfWeek(DateTime date) const noexcept { return date.DayOfWeek(); }
    // A year of this calendar; for calendars without a rule of ours, false.
    [[nodiscard]] bool IsLeapYear(int32_t year) const;

private:
    CalendarKind kind_;
};

}  // namespace Quiren
