#include "base/platform/Calendar.h"

#include <unicode/ucal.h>

#include <cstring>
#include <memory>
#include <string>

#include "base/core/Exceptions.h"

namespace Quiren {
namespace {

struct Fields {
    int32_t year = 0;
    int32_t month = 0;  // ICU's zero-based month
    int32_t day = 0;
};

// Milliseconds since 1970-01-01 of a date, its kind ignored (calendars count whole days).
double UnixMilliseconds(DateTime date) {
    return static_cast<double>((date.Ticks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerMillisecond);
}

Fields IcuFields(const Calendar& calendar, DateTime date) {
    std::string locale = std::string("en@calendar=") + calendar.IcuName();
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UCalendar, decltype(&ucal_close)> cal(
        ucal_open(u"UTC", -1, locale.c_str(), UCAL_DEFAULT, &status), ucal_close);
    if (U_FAILURE(status))
        throw InvalidOperationException(u"The calendar is not available.");
    ucal_setMillis(cal.get(), UnixMilliseconds(date), &status);
    Fields f{ucal_get(cal.get(), UCAL_YEAR, &status), ucal_get(cal.get(), UCAL_MONTH, &status),
             ucal_get(cal.get(), UCAL_DATE, &status)};
    if (U_FAILURE(status))
        throw ArgumentOutOfRangeException(u"time");
    return f;
}

bool IsHebrewLeapYear(int32_t year) {
    return (7 * static_cast<int64_t>(year) + 1) % 19 < 7;
}

}  // namespace

const char* Calendar::IcuName() const noexcept {
    switch (kind_) {
        case CalendarKind::Hebrew:
            return "hebrew";
        case CalendarKind::Hijri:
            return "islamic-civil";
        case CalendarKind::UmAlQura:
            return "islamic-umalqura";
        case CalendarKind::Japanese:
            return "japanese";
        case CalendarKind::Buddhist:
            return "buddhist";
        case CalendarKind::Taiwan:
            return "roc";
        case CalendarKind::Persian:
            return "persian";
        default:
            return "gregorian";
    }
}

bool Calendar::FromIcuName(const char* name, CalendarKind& kind) noexcept {
    static constexpr struct {
        const char* icu;
        CalendarKind kind;
    } kNames[] = {
        {"gregorian", CalendarKind::Gregorian},
        {"hebrew", CalendarKind::Hebrew},
        {"islamic", CalendarKind::Hijri},
        {"islamic-civil", CalendarKind::Hijri},
        {"islamic-tbla", CalendarKind::Hijri},
        {"islamic-rgsa", CalendarKind::Hijri},
        {"islamic-umalqura", CalendarKind::UmAlQura},
        {"japanese", CalendarKind::Japanese},
        {"buddhist", CalendarKind::Buddhist},
        {"roc", CalendarKind::Taiwan},
        {"persian", CalendarKind::Persian},
    };
    for (const auto& entry : kNames) {
        if (std::strcmp(entry.icu, name) == 0) {
            kind = entry.kind;
            return true;
        }
    }
    return false;
}

int32_t Calendar::GetYear(DateTime date) const {
    return kind_ == CalendarKind::Gregorian ? date.Year() : IcuFields(*this, date).year;
}

int32_t Calendar::GetMonth(DateTime date) const {
    if (kind_ == CalendarKind::Gregorian)
        return date.Month();
    Fields f = IcuFields(*this, date);
    if (kind_ != CalendarKind::Hebrew)
        return f.month + 1;
    // ICU keeps a fixed slot for Adar I (5) that common years skip; count the months the year has.
    if (IsHebrewLeapYear(f.year) || f.month < 5)
        return f.month + 1;
    return f.month;
}

int32_t Calendar::GetDayOfMonth(DateTime date) const {
    return kind_ == CalendarKind::Gregorian ? date.Day() : IcuFields(*this, date).day;
}

bool Calendar::IsLeapYear(int32_t year) const {
    switch (kind_) {
        case CalendarKind::Gregorian:
            return DateTime::IsLeapYear(year);
        case CalendarKind::Hebrew:
            return IsHebrewLeapYear(year);
        case CalendarKind::Hijri:
            return (14 + 11 * static_cast<int64_t>(year)) % 30 < 11;
        default:
            return false;
    }
}

}  // namespace Quiren
