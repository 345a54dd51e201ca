// `DateTimeOffset`: a clock time together with its offset from UTC, so that it names one instant.
// A plain value: the UTC ticks and the offset in minutes.
//
// Offsets are whole minutes within +/-14 hours; the constructors raise the argument errors with the
// usual texts when the offset is not, when it disagrees with a UTC or local `DateTime`, or when
// the UTC time it implies leaves the calendar. Comparison and equality are by instant (the UTC
// time), so two values with different offsets can be equal.
#pragma once

#include <compare>
#include <cstdint>

#include "base/core/DateTime.h"

namespace Quiren {

class DateTimeOffset {
public:
    // 0001-01-01 00:00 with offset zero.
    constexpr DateTimeOffset() noexcept = default;
    // A UTC `dateTime` gets offset zero; any other gets the local offset for that clock time.
    explicit DateTimeOffset(Quiren::DateTime dateTime);
    // A UTC `dateTime` requires a zero offset; a local one the local offset.
    DateTimeOffset(Quiren::DateTime dateTime, TimeSpan offset);
    DateTimeOffset(int64_t ticks, TimeSpan offset);

    static DateTimeOffset UtcNow() { return DateTimeOffset(Quiren::DateTime::UtcNow()); }
    static DateTimeOffset Now() { return DateTimeOffset(Quiren::DateTime::Now()); }
    static constexpr DateTimeOffset MinValue() noexcept { return DateTimeOffset(); }
    static DateTimeOffset MaxValue() { return DateTimeOffset(Quiren::DateTime::MaxTicks, TimeSpan::Zero()); }

    // The clock time at the offset (kind unspecified).
    [[nodiscard]] Quiren::DateTime DateTime() const { return Quiren::DateTime(Ticks()); }
    [[nodiscard]] Quiren::DateTime UtcDateTime() const {
        return Quiren::DateTime(utcTicks_, DateTimeKind::Utc);
    }
    [[nodiscard]] Quiren::DateTime LocalDateTime() const { return UtcDateTime().ToLocalTime(); }
    [[nodiscard]] TimeSpan Offset() const noexcept {
        return TimeSpan(offsetMinutes_ * TimeSpan::TicksPerMinute);
    }
    [[nodiscard]] int64_t Ticks() const noexcept {
        return utcTicks_ + offsetMinutes_ * TimeSpan::TicksPerMinute;
    }
    [[nodiscard]] int64_t UtcTicks() const noexcept { return utcTicks_; }

    [[nodiscard]] DateTimeOffset ToUniversalTime() const { return DateTimeOffset(UtcDateTime()); }
    [[nodiscard]] DateTimeOffset ToLocalTime() const { return DateTimeOffset(LocalDateTime()); }
    // The same instant at another offset.
    [[nodiscard]] DateTimeOffset ToOffset(TimeSpan offset) const;

    friend bool operator==(const DateTimeOffset& a, const DateTimeOffset& b) noexcept {
        return a.utcTicks_ == b.utcTicks_;
    }
    friend auto operator<=>(const DateTimeOffset& a, const DateTimeOffset& b) noexcept {
        return a.utcTicks_ <=> b.utcTicks_;
    }
    // Equal instants and equal offsets.
    [[nodiscard]] bool EqualsExact(const DateTimeOffset& other) const noexcept {
        return utcTicks_ == other.utcTicks_ && offsetMinutes_ == other.offsetMinutes_;
    }
    [[nodiscard]] int32_t GetHashCode() const noexcept { return UtcDateTime().GetHashCode(); }

private:
    static int16_t ValidateOffset(TimeSpan offset);
    static int64_t ValidateUtcTicks(int64_t clockTicks, int16_t offsetMinutes);

    int64_t utcTicks_ = 0;
    int16_t offsetMinutes_ = 0;
};

}  // namespace Quiren
