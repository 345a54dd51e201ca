// Date-times across the boundary: a `Date` (any object with the seven local date getters) or a
// number of milliseconds since 1970-01-01 UTC comes in; a new `Date` built from the value's own
// calendar fields goes out.
#pragma once

#include "base/core/DateTime.h"
#include "binding/marshal/IJsValueConverter.h"

namespace Quiren::NodeJs {

class DateTimeConverter : public JsTypeConverter<DateTime> {
public:
    // An object: its local calendar fields, kind unspecified; any failure while reading them
    // (missing getter, a getter that throws, NaN, an impossible date) answers false. A number:
    // the instant in local time, kind local; outside the date-time range answers false.
    bool TryConvertFrom(JsValue value, std::any& result) override;
    JsValue ConvertTo(const DateTime& value) override;
};

}  // namespace Quiren::NodeJs
