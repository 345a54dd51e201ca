#include "binding/marshal/DateTimeConverter.h"

#include "binding/host/JsEnv.h"

namespace Quiren::NodeJs {

namespace {

// The range of the date-time type in milliseconds from the Unix epoch.
constexpr int64_t kMinUnixMilliseconds = -62'135'596'800'000;
constexpr int64_t kMaxUnixMilliseconds = 253'402'300'799'999;

const DateTime& UnixEpoch() {
    static const DateTime epoch(1970, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc);
    return epoch;
}

bool TryReadComponents(JsObject object, DateTime& result) {
    static constexpr const char16_t* kGetters[] = {u"getFullYear",    u"getMonth",   u"getDate",
                                                   u"getHours",       u"getMinutes", u"getSeconds",
                                                   u"getMilliseconds"};
    int32_t parts[7] = {};
    try {
        for (int i = 0; i < 7; ++i) {
            JsFunction getter = object.Get(String(std::u16string_view(kGetters[i]))).AsFunction();
            parts[i] = getter.Call(object).AsNumber().GetInt32();
        }
        result = DateTime(parts[0], parts[1] + 1, parts[2], parts[3], parts[4], parts[5], parts[6]);
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

bool DateTimeConverter::TryConvertFrom(JsValue value, std::any& result) {
    result.reset();
    JsValueType type = value.GetJsType();
    if (type == JsValueType::Object) {
        DateTime read;
        if (!TryReadComponents(value.AsObject(), read))
            return false;
        result = read;
        return true;
    }
    if (type != JsValueType::Number)
        return false;
    int64_t milliseconds = value.AsNumber().GetInt64();
    if (milliseconds < kMinUnixMilliseconds || milliseconds > kMaxUnixMilliseconds)
        return false;
    try {
        result = UnixEpoch().AddTicks(milliseconds * TimeSpan::TicksPerMillisecond).ToLocalTime();
        return true;
    } catch (...) {
        return false;
    }
}

JsValue DateTimeConverter::ConvertTo(const DateTime& value) {
    JsValue args[] = {JsEnv::NewValue(value.Year()),       JsEnv::NewValue(value.Month() - 1),
                      JsEnv::NewValue(value.Day()),        JsEnv::NewValue(value.Hour()),
                      JsEnv::NewValue(value.Minute()),     JsEnv::NewValue(value.Second()),
                      JsEnv::NewValue(value.Millisecond())};
    JsValue date = JsEnv::NewGlobalTypeInstance(u"Date", args);
    // The Date constructor reads the years 0-99 as 1900-1999; set the year itself so that the
    // years 1-99 come out as they are.
    if (value.Year() < 100 && date.GetJsType() == JsValueType::Object) {
        JsValue setFullYear = date.GetProperty(u"setFullYear");
        if (setFullYear.GetJsType() == JsValueType::Function)
            (void)setFullYear.AsFunction().Call(date, {args[0], args[1], args[2]});
    }
    return date;
}

}  // namespace Quiren::NodeJs
