// Time spans across the boundary: a number of 100-nanosecond ticks, or an object of components
// ("days", "hours", "minutes", "seconds", "milliseconds", "microseconds") comes in; a plain object
// of the six components and the six totals goes out.
#pragma once

#include "base/core/TimeSpan.h"
#include "binding/marshal/IJsValueConverter.h"

namespace Quiren::NodeJs {

class TimeSpanConverter : public JsTypeConverter<TimeSpan> {
public:
    // Components count only when they are numbers. Without "days" only hours, minutes and seconds
    // are read; "milliseconds" needs "days", "microseconds" needs both. A total beyond the time
    // span's range raises the argument-out-of-range error (not a false answer).
    bool TryConvertFrom(JsValue value, std::any& result) override;
    JsValue ConvertTo(const TimeSpan& value) override;
};

}  // namespace Quiren::NodeJs
