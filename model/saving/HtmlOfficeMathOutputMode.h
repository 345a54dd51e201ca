// How an HTML save writes Office Math.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Saving {

#define QUIREN_HTML_OFFICE_MATH_OUTPUT_MODE(X) X(Image, 0) X(MathML, 1) X(Text, 2)
QUIREN_ENUM(HtmlOfficeMathOutputMode, QUIREN_HTML_OFFICE_MATH_OUTPUT_MODE)

}  // namespace Quiren::Tarnel::Saving
