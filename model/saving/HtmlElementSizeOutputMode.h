// Which table and cell widths an HTML save writes.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Saving {

#define QUIREN_HTML_ELEMENT_SIZE_OUTPUT_MODE(X) X(All, 0) X(RelativeOnly, 1) X(None, 2)
QUIREN_ENUM(HtmlElementSizeOutputMode, QUIREN_HTML_ELEMENT_SIZE_OUTPUT_MODE)

}  // namespace Quiren::Tarnel::Saving
