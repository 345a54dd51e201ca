// Safe date construction, FILETIME conversion and local/universal time.
#pragma once

#include <cstdint>

#include "base/core/DateTime.h"
#include "base/core/String.h"

namespace Quiren {

class DateTimeUtil {
public:
    DateTimeUtil() = delete;

    // The date-time (kind unspecified, or local), or MinValue when any part is out of range
    // (month 13, 30 February, hour 24, ...): never an error.
    static DateTime CreateDateTimeSafely(int32_t year, int32_t month, int32_t day, int32_t hour,
                                         int32_t minute, int32_t second, int32_t millisecond) noexcept;
    static DateTime CreateLocalDateTimeSafely(int32_t year, int32_t month, int32_t day, int32_t hour,
                                              int32_t minute, int32_t second, int32_t millisecond) noexcept;
    // A negative FILETIME raises the argument-out-of-range error naming `paramName`; one past the
    // last date the date-time's own range error. The result is UTC.
    static DateTime FromFileTimeUtc(int64_t fileTime, const String& paramName);
    // The ticks since 1601 taken as they stand, whatever the kind (no zone conversion); a date
    // before 1601 raises the argument-out-of-range error naming `paramName`.
    static int64_t ToFileTimeUtc(DateTime value, const String& paramName);
    static DateTime GetNow() { return DateTime::Now(); }
    // Unspecified counts as UTC here, and as local in `ToUniversalTime`.
    static DateTime ToLocalTime(DateTime value) { return value.ToLocalTime(); }
    static DateTime ToUniversalTime(DateTime value) { return value.ToUniversalTime(); }
};

// Platform hooks for dates.
class UtilPal {
public:
    UtilPal() = delete;
    static DateTime GetDateTime(DateTime value) noexcept { return value; }
};

}  // namespace Quiren
