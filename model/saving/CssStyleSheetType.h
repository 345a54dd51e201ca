// Where an HTML save writes its CSS: style attributes, a style element or a separate file.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Saving {

#define QUIREN_CSS_STYLE_SHEET_TYPE(X) X(Inline, 0) X(Embedded, 1) X(External, 2)
QUIREN_ENUM(CssStyleSheetType, QUIREN_CSS_STYLE_SHEET_TYPE)

}  // namespace Quiren::Tarnel::Saving
