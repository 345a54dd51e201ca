// `TimeSpan`: a signed duration counted in 100-nanosecond ticks, a plain 64-bit value.
//
// The factories from doubles (`FromDays`, `FromHours`, ...) truncate toward zero to whole ticks.
// A NaN raises the argument error "TimeSpan does not accept floating point Not-a-Number values."
// and a value beyond the 64-bit tick range the overflow error "TimeSpan overflowed because the
// duration is too long."; the same overflow error comes from `+`, `-`, `Negate` and `Duration`
// when the result cannot be represented.
#pragma once

#include <compare>
#include <cstdint>
#include <limits>

namespace Quiren {

class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = TicksPerMillisecond * 1000;
    static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr int64_t TicksPerDay = TicksPerHour * 24;

    constexpr TimeSpan() noexcept = default;
    constexpr explicit TimeSpan(int64_t ticks) noexcept : ticks_(ticks) {}
    // Days, hours, minutes, seconds and milliseconds of any sign, summed; a total beyond the
    // tick range raises the argument-out-of-range error "TimeSpan overflowed because the
    // duration is too long.".
    TimeSpan(int32_t hours, int32_t minutes, int32_t seconds);
    TimeSpan(int32_t days, int32_t hours, int32_t minutes, int32_t seconds, int32_t milliseconds = 0);

    static constexpr TimeSpan Zero() noexcept { return TimeSpan(0); }
    static constexpr TimeSpan MinValue() noexcept { return TimeSpan(std::numeric_limits<int64_t>::min()); }
    static constexpr TimeSpan MaxValue() noexcept { return TimeSpan(std::numeric_limits<int64_t>::max()); }

    static constexpr TimeSpan FromTicks(int64_t ticks) noexcept { return TimeSpan(ticks); }
    static TimeSpan FromDays(double value) { return Interval(value, TicksPerDay); }
    static TimeSpan FromHours(double value) { return Interval(value, TicksPerHour); }
    static TimeSpan FromMinutes(double value) { return Interval(value, TicksPerMinute); }
    static TimeSpan FromSeconds(double value) { return Interval(value, TicksPerSecond); }
    static TimeSpan FromMilliseconds(double value) { return Interval(value, TicksPerMillisecond); }

    [[nodiscard]] constexpr int64_t Ticks() const noexcept { return ticks_; }
    // Components of the duration; each carries the sign of the whole.
    [[nodiscard]] constexpr int32_t Days() const noexcept {
        return static_cast<int32_t>(ticks_ / TicksPerDay);
    }
    [[nodiscard]] constexpr int32_t Hours() const noexcept {
        return static_cast<int32_t>(ticks_ / TicksPerHour % 24);
    }
    [[nodiscard]] constexpr int32_t Minutes() const noexcept {
        return static_cast<int32_t>(ticks_ / TicksPerMinute % 60);
    }
    [[nodiscard]] constexpr int32_t Seconds() const noexcept {
        return static_cast<int32_t>(ticks_ / TicksPerSecond % 60);
    }
    [[nodiscard]] constexpr int32_t Milliseconds() const noexcept {
        return static_cast<int32_t>(ticks_ / TicksPerMillisecond % 1000);
    }
    // The whole duration in the unit, with fractions.
    [[nodiscard]] constexpr double TotalDays() const noexcept { return Total(TicksPerDay); }
    [[nodiscard]] constexpr double TotalHours() const noexcept { return Total(TicksPerHour); }
    [[nodiscard]] constexpr double TotalMinutes() const noexcept { return Total(TicksPerMinute); }
    [[nodiscard]] constexpr double TotalSeconds() const noexcept { return Total(TicksPerSecond); }
    [[nodiscard]] constexpr double TotalMilliseconds() const noexcept { return Total(TicksPerMillisecond); }

    [[nodiscard]] TimeSpan Add(TimeSpan other) const;
    [[nodiscard]] TimeSpan Subtract(TimeSpan other) const;
    // Raises the overflow error "Negating the minimum value of a twos complement number is
    // invalid." for MinValue.
    [[nodiscard]] TimeSpan Negate() const;
    // The absolute value; MinValue raises the overflow error.
    [[nodiscard]] TimeSpan Duration() const;

    friend TimeSpan operator+(TimeSpan a, TimeSpan b) { return a.Add(b); }
    friend TimeSpan operator-(TimeSpan a, TimeSpan b) { return a.Subtract(b); }
    TimeSpan operator-() const { return Negate(); }
    TimeSpan& operator+=(TimeSpan other) { return *this = Add(other); }
    TimeSpan& operator-=(TimeSpan other) { return *this = Subtract(other); }
    friend constexpr bool operator==(TimeSpan a, TimeSpan b) noexcept = default;
    friend constexpr auto operator<=>(TimeSpan a, TimeSpan b) noexcept = default;

    static constexpr int32_t Compare(TimeSpan a, TimeSpan b) noexcept {
        return a.ticks_ < b.ticks_ ? -1 : (a.ticks_ > b.ticks_ ? 1 : 0);
    }
    [[nodiscard]] constexpr int32_t GetHashCode() const noexcept {
        return static_cast<int32_t>(static_cast<uint32_t>(ticks_) ^ static_cast<uint32_t>(ticks_ >> 32));
    }

private:
    static TimeSpan Interval(double value, int64_t scale);
    [[nodiscard]] constexpr double Total(int64_t scale) const noexcept {
        return static_cast<double>(ticks_) / static_cast<double>(scale);
    }

    int64_t ticks_ = 0;
};

namespace Detail {
// Truncates a finite double that the caller has checked to lie inside the 64-bit range.
int64_t TruncateCheckedDouble(double value) noexcept;
}  // namespace Detail

}  // namespace Quiren
