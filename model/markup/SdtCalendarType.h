// The calendar a date content control shows its date in.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Markup {

// clang-format off
#define QUIREN_SDT_CALENDAR_TYPE(X) \
    X(Gregorian, 0) \
    X(GregorianArabic, 1) \
    X(GregorianMeFrench, 2) \
    X(GregorianUs, 3) \
    X(GregorianXlitEnglish, 4) \
    X(GregorianXlitFrench, 5) \
    X(Hebrew, 6) \
    X(Hijri, 7) \
    X(Japan, 8) \
    X(Korea, 9) \
    X(None, 10) \
    X(Saka, 11) \
    X(Taiwan, 12) \
    X(Thai, 13)
// clang-format on
QUIREN_ENUM(SdtCalendarType, QUIREN_SDT_CALENDAR_TYPE)

}  // namespace Quiren::Tarnel::Markup
