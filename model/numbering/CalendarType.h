// The calendar of a date field's result.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel {

#define QUIREN_CALENDAR_TYPE(X) X(Gregorian, 0) X(Hijri, 1) X(Hebrew, 2) X(SakaEra, 3) X(UmAlQura, 4)
QUIREN_ENUM(CalendarType, QUIREN_CALENDAR_TYPE)

}  // namespace Quiren::Tarnel
