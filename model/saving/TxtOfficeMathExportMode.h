// How a plain-text save writes Office Math.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Saving {

#define QUIREN_TXT_OFFICE_MATH_EXPORT_MODE(X) X(Text, 0) X(Latex, 3)
QUIREN_ENUM(TxtOfficeMathExportMode, QUIREN_TXT_OFFICE_MATH_EXPORT_MODE)

}  // namespace Quiren::Tarnel::Saving
