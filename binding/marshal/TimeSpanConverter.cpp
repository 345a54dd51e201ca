#include "binding/marshal/TimeSpanConverter.h"

#include "base/core/Exceptions.h"
#include "binding/host/JsEnv.h"

namespace Quiren::NodeJs {

namespace {

// The largest span in whole microseconds and in whole seconds.
constexpr int64_t kMaxMicroseconds = 922'337'203'685'477'580;
constexpr int64_t kMaxSeconds = 922'337'203'685;

bool TryComponent(JsObject object, const String& name, int32_t& value) {
    value = 0;
    JsValue read;
    if (!object.TryGet(name, JsValueType::Number, read))
        return false;
    value = read.AsNumber().GetInt32();
    return true;
}

[[noreturn]] void ThrowTooLong() {
    throw ArgumentOutOfRangeException(String(), u"TimeSpan overflowed because the duration is too long.");
}

}  // namespace

bool TimeSpanConverter::TryConvertFrom(JsValue value, std::any& result) {
    result.reset();
    JsValueType type = value.GetJsType();
    if (type == JsValueType::Number) {
        result = TimeSpan(value.AsNumber().GetInt64());
        return true;
    }
    if (type != JsValueType::Object)
        return false;
    JsObject object = value.AsObject();
    int32_t hours = 0, minutes = 0, seconds = 0, days = 0, milliseconds = 0, microseconds = 0;
    TryComponent(object, u"hours", hours);
    TryComponent(object, u"minutes", minutes);
    TryComponent(object, u"seconds", seconds);
    if (TryComponent(object, u"days", days)) {
        if (TryComponent(object, u"milliseconds", milliseconds))
            TryComponent(object, u"microseconds", microseconds);
        // 128-bit arithmetic: int32 days alone overflow 64 bits once counted in microseconds.
        __int128 total = ((static_cast<__int128>(days) * 86400 + static_cast<__int128>(hours) * 3600 +
                           static_cast<__int128>(minutes) * 60 + seconds) *
                              1000 +
                          milliseconds) *
                             1000 +
                         microseconds;
        if (total > kMaxMicroseconds || total < -kMaxMicroseconds)
            ThrowTooLong();
        result = TimeSpan(static_cast<int64_t>(total) * 10);
        return true;
    }
    int64_t total = int64_t{hours} * 3600 + int64_t{minutes} * 60 + seconds;
    if (total > kMaxSeconds || total < -kMaxSeconds)
        ThrowTooLong();
    result = TimeSpan(total * TimeSpan::TicksPerSecond);
    return true;
}

JsValue TimeSpanConverter::ConvertTo(const TimeSpan& value) {
    int64_t ticks = value.Ticks();
    JsObject object = JsEnv::NewObject();
    auto component = [&](const char16_t* name, int64_t v) {
        object.Set(String(std::u16string_view(name)), JsEnv::NewValue(static_cast<int32_t>(v)));
    };
    auto total = [&](const char16_t* name, double scale) {
        object.Set(String(std::u16string_view(name)), JsEnv::NewValue(static_cast<double>(ticks) / scale));
    };
    component(u"days", ticks / TimeSpan::TicksPerDay);
    component(u"hours", ticks / TimeSpan::TicksPerHour % 24);
    component(u"minutes", ticks / TimeSpan::TicksPerMinute % 60);
    component(u"seconds", ticks / TimeSpan::TicksPerSecond % 60);
    component(u"milliseconds", ticks / TimeSpan::TicksPerMillisecond % 1000);
    component(u"microseconds", ticks / 10 % 1000);
    total(u"totalDays", 864'000'000'000.0);
    total(u"totalHours", 36'000'000'000.0);
    total(u"totalMinutes", 600'000'000.0);
    total(u"totalSeconds", 10'000'000.0);
    total(u"totalMilliseconds", 10'000.0);
    total(u"totalMicroseconds", 10.0);
    return object;
}

}  // namespace Quiren::NodeJs
