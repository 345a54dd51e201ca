#include "base/core/DateTimeOffset.h"

#include "base/core/Exceptions.h"

namespace Quiren {

namespace {
constexpr int64_t kMaxOffsetMinutes = 14 * 60;
}  // namespace

int16_t DateTimeOffset::ValidateOffset(TimeSpan offset) {
    int64_t ticks = offset.Ticks();
    if (ticks % TimeSpan::TicksPerMinute != 0)
        throw ArgumentException(u"Offset must be specified in whole minutes.", u"offset");
    int64_t minutes = ticks / TimeSpan::TicksPerMinute;
    if (minutes < -kMaxOffsetMinutes || minutes > kMaxOffsetMinutes)
        throw ArgumentOutOfRangeException(u"offset", u"Offset must be within plus or minus 14 hours.");
    return static_cast<int16_t>(minutes);
}

int64_t DateTimeOffset::ValidateUtcTicks(int64_t clockTicks, int16_t offsetMinutes) {
    int64_t utc = clockTicks - offsetMinutes * TimeSpan::TicksPerMinute;
    if (utc < DateTime::MinTicks || utc > DateTime::MaxTicks)
        throw ArgumentOutOfRangeException(
            u"offset",
            u"The UTC time represented when the offset is applied must be between year 0 and 10,000.");
    return utc;
}

DateTimeOffset::DateTimeOffset(Quiren::DateTime dateTime) {
    TimeSpan offset = dateTime.Kind() == DateTimeKind::Utc ? TimeSpan::Zero()
                                                           : Quiren::DateTime::GetLocalUtcOffset(dateTime);
    offsetMinutes_ = ValidateOffset(offset);
    utcTicks_ = ValidateUtcTicks(dateTime.Ticks(), offsetMinutes_);
}

DateTimeOffset::DateTimeOffset(Quiren::DateTime dateTime, TimeSpan offset) {
    if (dateTime.Kind() == DateTimeKind::Utc && offset != TimeSpan::Zero())
        throw ArgumentException(u"The UTC Offset for Utc DateTime instances must be 0.", u"offset");
    if (dateTime.Kind() == DateTimeKind::Local && offset != Quiren::DateTime::GetLocalUtcOffset(dateTime))
        throw ArgumentException(
            u"The UTC Offset of the local dateTime parameter does not match the offset argument.", u"offset");
    offsetMinutes_ = ValidateOffset(offset);
    utcTicks_ = ValidateUtcTicks(dateTime.Ticks(), offsetMinutes_);
}

DateTimeOffset::DateTimeOffset(int64_t ticks, TimeSpan offset)
    : DateTimeOffset(Quiren::DateTime(ticks), offset) {}

DateTimeOffset DateTimeOffset::ToOffset(TimeSpan offset) const {
    DateTimeOffset result;
    result.offsetMinutes_ = ValidateOffset(offset);
    result.utcTicks_ = utcTicks_;
    // The clock time at the new offset must itself be a valid date-time.
    (void)Quiren::DateTime(result.Ticks());
    return result;
}

}  // namespace Quiren
