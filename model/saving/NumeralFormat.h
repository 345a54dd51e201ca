// Which digit shapes a fixed-page save draws numbers with.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Saving {

#define QUIREN_NUMERAL_FORMAT(X) \
    X(European, 0) X(ArabicIndic, 1) X(EasternArabicIndic, 2) X(Context, 3) X(System, 4)
QUIREN_ENUM(NumeralFormat, QUIREN_NUMERAL_FORMAT)

}  // namespace Quiren::Tarnel::Saving
