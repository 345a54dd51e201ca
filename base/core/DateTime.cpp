#include "base/core/DateTime.h"

#include <time.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ostream>

#include "base/core/Exceptions.h"

namespace Quiren {

namespace {
constexpr int32_t kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int32_t kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
constexpr int64_t kDaysPer400Years = 146097;
constexpr int64_t kDaysPer100Years = 36524;
constexpr int64_t kDaysPer4Years = 1461;
constexpr char16_t kArithmeticText[] =
    u"The added or subtracted value results in an un-representable DateTime.";

constexpr bool IsLeap(int32_t year) noexcept {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

const int32_t* DaysToMonth(int32_t year) noexcept {
    return IsLeap(year) ? kDaysToMonth366 : kDaysToMonth365;
}

int64_t DateToTicks(int32_t year, int32_t month, int32_t day) {
    if (year >= 1 && year <= 9999 && month >= 1 && month <= 12) {
        const int32_t* days = DaysToMonth(year);
        if (day >= 1 && day <= days[month] - days[month - 1]) {
            int64_t y = year - 1;
            int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
            return n * TimeSpan::TicksPerDay;
        }
    }
    throw ArgumentOutOfRangeException(
        String(), u"Year, Month, and Day parameters describe an un-representable DateTime.");
}

int64_t TimeToTicks(int32_t hour, int32_t minute, int32_t second) {
    if (hour < 0 || hour >= 24 || minute < 0 || minute >= 60 || second < 0 || second >= 60)
        throw ArgumentOutOfRangeException(
            String(), u"Hour, Minute, and Second parameters describe an un-representable DateTime.");
    return (int64_t{hour} * 3600 + minute * 60 + second) * TimeSpan::TicksPerSecond;
}

int64_t CheckMillisecond(int32_t millisecond) {
    if (millisecond < 0 || millisecond >= 1000)
        throw ArgumentOutOfRangeException(u"millisecond", u"Valid values are between 0 and 999, inclusive.");
    return millisecond * TimeSpan::TicksPerMillisecond;
}

DateTimeKind CheckKind(DateTimeKind kind) {
    if (!Enum::IsDefined(kind))
        throw ArgumentException(u"Invalid DateTimeKind value.", u"kind");
    return kind;
}

// Seconds since the Unix epoch, rounded toward minus infinity so that pre-1970 times land in the
// right second.
int64_t UnixSeconds(int64_t ticks) noexcept {
    int64_t relative = ticks - DateTime::UnixEpochTicks;
    int64_t seconds = relative / TimeSpan::TicksPerSecond;
    if (relative % TimeSpan::TicksPerSecond < 0)
        --seconds;
    return seconds;
}

// The zone offset in force at a UTC instant.
int64_t OffsetAtInstant(int64_t utcSeconds) noexcept {
    time_t t = static_cast<time_t>(utcSeconds);
    struct tm local {};
    if (!localtime_r(&t, &local))
        return 0;
    return local.tm_gmtoff;
}

// The zone offset for a wall-clock time; in a skipped or repeated hour the C library's choice.
int64_t OffsetAtWallClock(DateTime wall) noexcept {
    int64_t wallSeconds = UnixSeconds(wall.Ticks());
    struct tm fields {};
    fields.tm_year = wall.Year() - 1900;
    fields.tm_mon = wall.Month() - 1;
    fields.tm_mday = wall.Day();
    fields.tm_hour = wall.Hour();
    fields.tm_min = wall.Minute();
    fields.tm_sec = wall.Second();
    fields.tm_isdst = -1;
    time_t t = mktime(&fields);
    if (t == static_cast<time_t>(-1) && fields.tm_year != 69)
        return OffsetAtInstant(wallSeconds);
    return wallSeconds - static_cast<int64_t>(t);
}

int64_t Clamp(int64_t ticks) noexcept {
    return ticks < DateTime::MinTicks ? DateTime::MinTicks
                                      : (ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks);
}
}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) {
    if (ticks < MinTicks || ticks > MaxTicks)
        throw ArgumentOutOfRangeException(
            u"ticks", u"Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
    *this = FromTicksUnchecked(ticks, CheckKind(kind));
}

DateTime::DateTime(int32_t year, int32_t month, int32_t day, DateTimeKind kind) {
    *this = FromTicksUnchecked(DateToTicks(year, month, day), CheckKind(kind));
}

DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                   DateTimeKind kind) {
    int64_t ticks = DateToTicks(year, month, day) + TimeToTicks(hour, minute, second);
    *this = FromTicksUnchecked(ticks, CheckKind(kind));
}

DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                   int32_t millisecond, DateTimeKind kind) {
    int64_t ticks =
        DateToTicks(year, month, day) + TimeToTicks(hour, minute, second) + CheckMillisecond(millisecond);
    *this = FromTicksUnchecked(ticks, CheckKind(kind));
}

DateTime DateTime::UtcNow() {
    struct timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    int64_t ticks = UnixEpochTicks + int64_t{now.tv_sec} * TimeSpan::TicksPerSecond + now.tv_nsec / 100;
    return FromTicksUnchecked(Clamp(ticks), DateTimeKind::Utc);
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTime::OutputNow() {
    const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
    if (!epoch || !*epoch)
        return Now();
    int64_t seconds = 0;
    for (const char* c = epoch; *c; ++c) {
        // Beyond 10^12 seconds the date would be past year 9999: not a valid setting.
        if (*c < '0' || *c > '9' || seconds > 1'000'000'000'000)
            return Now();
        seconds = seconds * 10 + (*c - '0');
    }
    const int64_t ticks = UnixEpochTicks + seconds * TimeSpan::TicksPerSecond;
    return ticks > MaxTicks ? Now() : FromTicksUnchecked(ticks, DateTimeKind::Utc);
}

DateTime DateTime::FromFileTimeUtc(int64_t fileTime) {
    if (fileTime < 0 || fileTime > MaxTicks - FileTimeOffset)
        throw ArgumentOutOfRangeException(u"fileTime", u"Not a valid Win32 FileTime.");
    return FromTicksUnchecked(fileTime + FileTimeOffset, DateTimeKind::Utc);
}

bool DateTime::IsLeapYear(int32_t year) {
    if (year < 1 || year > 9999)
        throw ArgumentOutOfRangeException(u"year", u"Year must be between 1 and 9999.");
    return IsLeap(year);
}

int32_t DateTime::DaysInMonth(int32_t year, int32_t month) {
    if (month < 1 || month > 12)
        throw ArgumentOutOfRangeException(u"month", u"Month must be between one and twelve.");
    const int32_t* days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    return days[month] - days[month - 1];
}

void DateTime::GetDate(int32_t* year, int32_t* month, int32_t* day) const noexcept {
    int64_t n = Ticks() / TimeSpan::TicksPerDay;
    int64_t y400 = n / kDaysPer400Years;
    n -= y400 * kDaysPer400Years;
    int64_t y100 = n / kDaysPer100Years;
    if (y100 == 4)
        y100 = 3;  // the last day of a 400-year cycle
    n -= y100 * kDaysPer100Years;
    int64_t y4 = n / kDaysPer4Years;
    n -= y4 * kDaysPer4Years;
    int64_t y1 = n / 365;
    if (y1 == 4)
        y1 = 3;  // the last day of a leap year
    n -= y1 * 365;
    int32_t y = static_cast<int32_t>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    const int32_t* days = DaysToMonth(y);
    int32_t dayOfYear = static_cast<int32_t>(n);
    int32_t m = (dayOfYear >> 5) + 1;  // never past the month, as no month is shorter than 28 days
    while (dayOfYear >= days[m])
        ++m;
    if (year)
        *year = y;
    if (month)
        *month = m;
    if (day)
        *day = dayOfYear - days[m - 1] + 1;
}

int32_t DateTime::Year() const noexcept {
    int32_t year = 0;
    GetDate(&year, nullptr, nullptr);
    return year;
}

int32_t DateTime::Month() const noexcept {
    int32_t month = 0;
    GetDate(nullptr, &month, nullptr);
    return month;
}

int32_t DateTime::Day() const noexcept {
    int32_t day = 0;
    GetDate(nullptr, nullptr, &day);
    return day;
}

int32_t DateTime::DayOfYear() const noexcept {
    int32_t year = 0;
    int32_t month = 0;
    int32_t day = 0;
    GetDate(&year, &month, &day);
    return DaysToMonth(year)[month - 1] + day;
}

DayOfWeek DateTime::DayOfWeek() const noexcept {
    // 0001-01-01 was a Monday.
    return static_cast<Quiren::DayOfWeek>((Ticks() / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const noexcept {
    int64_t ticks = Ticks();
    return FromTicksUnchecked(ticks - ticks % TimeSpan::TicksPerDay, Kind());
}

DateTime DateTime::AddTicks(int64_t value) const {
    int64_t ticks = Ticks();
    if (value > MaxTicks - ticks || value < -ticks)
        throw ArgumentOutOfRangeException(u"value", kArithmeticText);
    return FromTicksUnchecked(ticks + value, Kind());
}

DateTime DateTime::AddScaled(double value, int64_t scale) const {
    double maxUnits = static_cast<double>(MaxTicks / scale);
    if (!(std::fabs(value) <= maxUnits))
        throw ArgumentOutOfRangeException(u"value", u"Value to add was out of range.");
    // Whole units and the fraction separately, so that large values keep their tick precision.
    double whole = std::trunc(value);
    int64_t ticks = Detail::TruncateCheckedDouble(whole) * scale;
    ticks += Detail::TruncateCheckedDouble((value - whole) * static_cast<double>(scale));
    return AddTicks(ticks);
}

DateTime DateTime::AddMonths(int32_t months) const {
    if (months < -120000 || months > 120000)
        throw ArgumentOutOfRangeException(u"months", u"Months value must be between +/-120000.");
    int32_t year = 0;
    int32_t month = 0;
    int32_t day = 0;
    GetDate(&year, &month, &day);
    int32_t i = month - 1 + months;
    if (i >= 0) {
        month = i % 12 + 1;
        year += i / 12;
    } else {
        month = 12 + (i + 1) % 12;
        year += (i - 11) / 12;
    }
    if (year < 1 || year > 9999)
        throw ArgumentOutOfRangeException(u"months", kArithmeticText);
    int32_t days = DaysInMonth(year, month);
    if (day > days)
        day = days;
    return FromTicksUnchecked(DateToTicks(year, month, day) + Ticks() % TimeSpan::TicksPerDay, Kind());
}

DateTime DateTime::AddYears(int32_t years) const {
    if (years < -10000 || years > 10000)
        throw ArgumentOutOfRangeException(u"years", u"Years value must be between +/-10000.");
    try {
        return AddMonths(years * 12);
    } catch (const ArgumentOutOfRangeException&) {
        throw ArgumentOutOfRangeException(u"years", kArithmeticText);
    }
}

DateTime DateTime::Subtract(TimeSpan value) const {
    int64_t ticks = Ticks();
    int64_t delta = value.Ticks();
    if (delta < ticks - MaxTicks || delta > ticks)
        throw ArgumentOutOfRangeException(u"value", kArithmeticText);
    return FromTicksUnchecked(ticks - delta, Kind());
}

TimeSpan DateTime::GetLocalUtcOffset(DateTime value) {
    int64_t seconds = value.Kind() == DateTimeKind::Utc ? OffsetAtInstant(UnixSeconds(value.Ticks()))
                                                        : OffsetAtWallClock(value);
    return TimeSpan(seconds * TimeSpan::TicksPerSecond);
}

DateTime DateTime::ToUniversalTime() const {
    if (Kind() == DateTimeKind::Utc)
        return *this;
    int64_t offset = GetLocalUtcOffset(*this).Ticks();
    return FromTicksUnchecked(Clamp(Ticks() - offset), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (Kind() == DateTimeKind::Local)
        return *this;
    int64_t offset = GetLocalUtcOffset(FromTicksUnchecked(Ticks(), DateTimeKind::Utc)).Ticks();
    return FromTicksUnchecked(Clamp(Ticks() + offset), DateTimeKind::Local);
}

int64_t DateTime::ToFileTimeUtc() const {
    int64_t ticks = Kind() == DateTimeKind::Local ? ToUniversalTime().Ticks() : Ticks();
    ticks -= FileTimeOffset;
    if (ticks < 0)
        throw ArgumentOutOfRangeException(String(), u"Not a valid Win32 FileTime.");
    return ticks;
}

void PrintTo(DateTime value, std::ostream* os) {
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%07d (%s)", value.Year(), value.Month(),
                  value.Day(), value.Hour(), value.Minute(), value.Second(),
                  static_cast<int>(value.Ticks() % TimeSpan::TicksPerSecond),
                  Enum::GetName(value.Kind()).ToUtf8().c_str());
    *os << text;
}

}  // namespace Quiren
