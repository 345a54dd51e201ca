// How a date content control stores its date in the custom XML it is bound to.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Markup {

// clang-format off
#define QUIREN_SDT_DATE_STORAGE_FORMAT(X) \
    X(Date, 0) \
    X(DateTime, 1) \
    X(Text, 2)
// clang-format on
QUIREN_ENUM(SdtDateStorageFormat, QUIREN_SDT_DATE_STORAGE_FORMAT)

}  // namespace Quiren::Tarnel::Markup
