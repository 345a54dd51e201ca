// `DateTime`: a date and time of day as 100-nanosecond ticks since 0001-01-01 00:00:00 of the
// proleptic Gregorian calendar, with a kind (unspecified, UTC or local). A plain 64-bit value:
// the ticks fill the low 62 bits and the kind the top two.
//
// The valid range is 0001-01-01 to 9999-12-31 23:59:59.9999999. Constructors and arithmetic
// check it and raise the argument-out-of-range error with the usual texts ("Year, Month, and Day
// parameters describe an un-representable DateTime.", "The added or subtracted value results in
// an un-representable DateTime.", ...). Comparison and equality look at the ticks only, never at
// the kind. Local time comes from the C library and the system's time-zone data (`TZ`).
// Text forms are culture formatting and live elsewhere.
#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>

#include "base/core/Enum.h"
#include "base/core/TimeSpan.h"

namespace Quiren {

#define QUIREN_DATE_TIME_KIND(X) X(Unspecified, 0) X(Utc, 1) X(Local, 2)
QUIREN_ENUM(DateTimeKind, QUIREN_DATE_TIME_KIND)

#define QUIREN_DAY_OF_WEEK(X) \
    X(Sunday, 0) X(Monday, 1) X(Tuesday, 2) X(Wednesday, 3) X(Thursday, 4) X(Friday, 5) X(Saturday, 6)
QUIREN_ENUM(DayOfWeek, QUIREN_DAY_OF_WEEK)

class DateTime {
public:
    static constexpr int64_t MinTicks = 0;
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;
    // Ticks of 1601-01-01 (the FILETIME epoch) and of 1970-01-01 (the Unix epoch).
    static constexpr int64_t FileTimeOffset = 504'911'232'000'000'000;
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    // MinValue.
    constexpr DateTime() noexcept = default;
    // Ticks outside [MinTicks, MaxTicks] raise the argument-out-of-range error naming "ticks"; a
    // kind outside the three raises the argument error naming "kind".
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // A year outside 1-9999, a month outside 1-12 or a day outside the month raise the
    // argument-out-of-range error; an hour, minute or second out of range likewise; a
    // millisecond outside 0-999 raises it naming "millisecond".
    DateTime(int32_t year, int32_t month, int32_t day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
             int32_t millisecond, DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() noexcept { return DateTime(); }
    static DateTime MaxValue() noexcept { return FromRaw(static_cast<uint64_t>(MaxTicks)); }
    // The current time: UTC from the system clock, local through the time-zone data.
    static DateTime UtcNow();
    static DateTime Now();
    // The instant written into output files as "now": SOURCE_DATE_EPOCH (decimal seconds since
    // 1970 UTC) when it is set and valid, so that outputs can be reproduced; otherwise Now().
    static DateTime OutputNow();
    // A FILETIME (100 ns since 1601-01-01 UTC) as a UTC date-time. Negative values and values past
    // MaxValue raise the argument-out-of-range error "Not a valid Win32 FileTime." naming "fileTime".
    static DateTime FromFileTimeUtc(int64_t fileTime);
    // The same value with another kind.
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.Ticks(), kind); }

    static bool IsLeapYear(int32_t year);  // year outside 1-9999: argument-out-of-range naming "year"
    static int32_t DaysInMonth(int32_t year, int32_t month);  // month outside 1-12: naming "month"

    [[nodiscard]] constexpr int64_t Ticks() const noexcept {
        return static_cast<int64_t>(data_ & kTicksMask);
    }
    [[nodiscard]] constexpr DateTimeKind Kind() const noexcept {
        return static_cast<DateTimeKind>(data_ >> kKindShift);
    }
    [[nodiscard]] int32_t Year() const noexcept;
    [[nodiscard]] int32_t Month() const noexcept;
    [[nodiscard]] int32_t Day() const noexcept;
    [[nodiscard]] int32_t DayOfYear() const noexcept;
    [[nodiscard]] Quiren::DayOfWeek DayOfWeek() const noexcept;
    [[nodiscard]] constexpr int32_t Hour() const noexcept { return TimePart(TimeSpan::TicksPerHour, 24); }
    [[nodiscard]] constexpr int32_t Minute() const noexcept { return TimePart(TimeSpan::TicksPerMinute, 60); }
    [[nodiscard]] constexpr int32_t Second() const noexcept { return TimePart(TimeSpan::TicksPerSecond, 60); }
    [[nodiscard]] constexpr int32_t Millisecond() const noexcept {
        return TimePart(TimeSpan::TicksPerMillisecond, 1000);
    }
    // Midnight of the same day, same kind.
    [[nodiscard]] DateTime Date() const noexcept;
    [[nodiscard]] constexpr TimeSpan TimeOfDay() const noexcept {
        return TimeSpan(Ticks() % TimeSpan::TicksPerDay);
    }

    // Arithmetic keeps the kind. A result outside the range raises the argument-out-of-range error.
    // The double forms truncate to whole ticks; a NaN or an amount beyond the whole range raises
    // the argument-out-of-range error "Value to add was out of range." naming "value".
    [[nodiscard]] DateTime Add(TimeSpan value) const { return AddTicks(value.Ticks()); }
    [[nodiscard]] DateTime AddTicks(int64_t value) const;
    [[nodiscard]] DateTime AddMilliseconds(double value) const {
        return AddScaled(value, TimeSpan::TicksPerMillisecond);
    }
    [[nodiscard]] DateTime AddSeconds(double value) const {
        return AddScaled(value, TimeSpan::TicksPerSecond);
    }
    [[nodiscard]] DateTime AddMinutes(double value) const {
        return AddScaled(value, TimeSpan::TicksPerMinute);
    }
    [[nodiscard]] DateTime AddHours(double value) const { return AddScaled(value, TimeSpan::TicksPerHour); }
    [[nodiscard]] DateTime AddDays(double value) const { return AddScaled(value, TimeSpan::TicksPerDay); }
    // Calendar months and years; the day is clipped to the end of a shorter month. Months beyond
    // +/-120000 or years beyond +/-10000 raise the argument-out-of-range error.
    [[nodiscard]] DateTime AddMonths(int32_t months) const;
    [[nodiscard]] DateTime AddYears(int32_t years) const;
    [[nodiscard]] TimeSpan Subtract(DateTime value) const noexcept {
        return TimeSpan(Ticks() - value.Ticks());
    }
    [[nodiscard]] DateTime Subtract(TimeSpan value) const;

    // Local and universal time through the system's time-zone data. `ToUniversalTime` takes an
    // unspecified value as local and returns a UTC value unchanged; `ToLocalTime` takes an
    // unspecified value as UTC and returns a local value unchanged. A result beyond the range is
    // clamped to MinValue or MaxValue, as at the edges of the calendar a zone offset cannot matter.
    [[nodiscard]] DateTime ToUniversalTime() const;
    [[nodiscard]] DateTime ToLocalTime() const;
    // The ticks since 1601-01-01 UTC (local values converted first); a result before 1601 raises
    // the argument-out-of-range error "Not a valid Win32 FileTime.".
    [[nodiscard]] int64_t ToFileTimeUtc() const;

    friend DateTime operator+(DateTime d, TimeSpan t) { return d.Add(t); }
    friend DateTime operator-(DateTime d, TimeSpan t) { return d.Subtract(t); }
    friend TimeSpan operator-(DateTime a, DateTime b) noexcept { return a.Subtract(b); }
    friend constexpr bool operator==(DateTime a, DateTime b) noexcept { return a.Ticks() == b.Ticks(); }
    friend constexpr auto operator<=>(DateTime a, DateTime b) noexcept { return a.Ticks() <=> b.Ticks(); }
    static constexpr int32_t Compare(DateTime a, DateTime b) noexcept {
        return a.Ticks() < b.Ticks() ? -1 : (a.Ticks() > b.Ticks() ? 1 : 0);
    }
    [[nodiscard]] bool Equals(DateTime other) const noexcept { return *this == other; }
    [[nodiscard]] constexpr int32_t GetHashCode() const noexcept {
        int64_t ticks = Ticks();
        return static_cast<int32_t>(static_cast<uint32_t>(ticks) ^ static_cast<uint32_t>(ticks >> 32));
    }

    // The offset of local time from UTC at the given instant: for a UTC value the zone's offset
    // then; for a local or unspecified value the offset that applies to that wall-clock time.
    static TimeSpan GetLocalUtcOffset(DateTime value);

private:
    static constexpr uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFull;
    static constexpr int kKindShift = 62;

    static constexpr DateTime FromRaw(uint64_t data) noexcept {
        DateTime d;
        d.data_ = data;
        return d;
    }
    static DateTime FromTicksUnchecked(int64_t ticks, DateTimeKind kind) noexcept {
        return FromRaw(static_cast<uint64_t>(ticks) | (static_cast<uint64_t>(kind) << kKindShift));
    }
    [[nodiscard]] constexpr int32_t TimePart(int64_t unit, int64_t modulo) const noexcept {
        return static_cast<int32_t>(Ticks() / unit % modulo);
    }
    [[nodiscard]] DateTime AddScaled(double value, int64_t scale) const;
    void GetDate(int32_t* year, int32_t* month, int32_t* day) const noexcept;

    uint64_t data_ = 0;
};

// Test frameworks print date-times through this ("2024-02-29T13:45:00.0000000 (Utc)").
void PrintTo(DateTime value, std::ostream* os);

}  // namespace Quiren
