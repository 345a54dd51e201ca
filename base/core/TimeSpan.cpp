#include "base/core/TimeSpan.h"

#include <cmath>

#include "base/core/Exceptions.h"

namespace Quiren {

namespace {
constexpr char16_t kOverflowText[] = u"TimeSpan overflowed because the duration is too long.";
// 2^63: the first double that no longer fits in int64_t.
constexpr double kTwoTo63 = 9223372036854775808.0;

int64_t TimeToTicks(int64_t days, int64_t hours, int64_t minutes, int64_t seconds, int64_t milliseconds) {
    // With 32-bit parts the millisecond total stays below 2^58, so only the final scaling can leave
    // the tick range.
    int64_t totalMilliseconds = (days * 86400 + hours * 3600 + minutes * 60 + seconds) * 1000 + milliseconds;
    constexpr int64_t kMaxMilliseconds = std::numeric_limits<int64_t>::max() / TimeSpan::TicksPerMillisecond;
    if (totalMilliseconds > kMaxMilliseconds || totalMilliseconds < -kMaxMilliseconds)
        throw ArgumentOutOfRangeException(String(), kOverflowText);
    return totalMilliseconds * TimeSpan::TicksPerMillisecond;
}
}  // namespace

namespace Detail {
int64_t TruncateCheckedDouble(double value) noexcept {
    return std::llrint(std::trunc(value));
}
}  // namespace Detail

TimeSpan::TimeSpan(int32_t hours, int32_t minutes, int32_t seconds)
    : ticks_(TimeToTicks(0, hours, minutes, seconds, 0)) {}

TimeSpan::TimeSpan(int32_t days, int32_t hours, int32_t minutes, int32_t seconds, int32_t milliseconds)
    : ticks_(TimeToTicks(days, hours, minutes, seconds, milliseconds)) {}

TimeSpan TimeSpan::Interval(double value, int64_t scale) {
    if (std::isnan(value))
        throw ArgumentException(u"TimeSpan does not accept floating point Not-a-Number values.");
    double ticks = value * static_cast<double>(scale);
    if (!(ticks < kTwoTo63 && ticks >= -kTwoTo63))
        throw OverflowException(kOverflowText);
    return TimeSpan(Detail::TruncateCheckedDouble(ticks));
}

TimeSpan TimeSpan::Add(TimeSpan other) const {
    int64_t result = 0;
    if (__builtin_add_overflow(ticks_, other.ticks_, &result))
        throw OverflowException(kOverflowText);
    return TimeSpan(result);
}

TimeSpan TimeSpan::Subtract(TimeSpan other) const {
    int64_t result = 0;
    if (__builtin_sub_overflow(ticks_, other.ticks_, &result))
        throw OverflowException(kOverflowText);
    return TimeSpan(result);
}

TimeSpan TimeSpan::Negate() const {
    if (ticks_ == std::numeric_limits<int64_t>::min())
        throw OverflowException(u"Negating the minimum value of a twos complement number is invalid.");
    return TimeSpan(-ticks_);
}

TimeSpan TimeSpan::Duration() const {
    if (ticks_ == std::numeric_limits<int64_t>::min())
        throw OverflowException(kOverflowText);
    return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_);
}

}  // namespace Quiren
