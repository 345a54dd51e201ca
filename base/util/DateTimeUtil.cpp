#include "base/util/DateTimeUtil.h"

#include "base/core/Exceptions.h"

namespace Quiren {

namespace {
bool IsValid(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
             int32_t millisecond) noexcept {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1)
        return false;
    if (day > DateTime::DaysInMonth(year, month))
        return false;
    return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60 &&
           millisecond >= 0 && millisecond < 1000;
}

DateTime CreateSafely(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                      int32_t millisecond, DateTimeKind kind) noexcept {
    if (!IsValid(year, month, day, hour, minute, second, millisecond))
        return DateTime::MinValue();
    return DateTime(year, month, day, hour, minute, second, millisecond, kind);
}
}  // namespace

DateTime DateTimeUtil::CreateDateTimeSafely(int32_t year, int32_t month, int32_t day, int32_t hour,
                                            int32_t minute, int32_t second, int32_t millisecond) noexcept {
    return CreateSafely(year, month, day, hour, minute, second, millisecond, DateTimeKind::Unspecified);
}

DateTime DateTimeUtil::CreateLocalDateTimeSafely(int32_t year, int32_t month, int32_t day, int32_t hour,
                                                 int32_t minute, int32_t second,
                                                 int32_t millisecond) noexcept {
    return CreateSafely(year, month, day, hour, minute, second, millisecond, DateTimeKind::Local);
}

DateTime DateTimeUtil::FromFileTimeUtc(int64_t fileTime, const String& paramName) {
    if (fileTime < 0)
        throw ArgumentOutOfRangeException(paramName);
    return DateTime::FromFileTimeUtc(fileTime);
}

int64_t DateTimeUtil::ToFileTimeUtc(DateTime value, const String& paramName) {
    int64_t fileTime = value.Ticks() - DateTime::FileTimeOffset;
    if (fileTime < 0)
        throw ArgumentOutOfRangeException(paramName);
    return fileTime;
}

}  // namespace Quiren
