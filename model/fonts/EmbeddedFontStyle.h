// The style slot an embedded font fills for its font-table entry.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Fonts {

#define QUIREN_EMBEDDED_FONT_STYLE(X) X(Regular, 0) X(Bold, 1) X(Italic, 2) X(BoldItalic, 3)
QUIREN_ENUM(EmbeddedFontStyle, QUIREN_EMBEDDED_FONT_STYLE)

}  // namespace Quiren::Tarnel::Fonts
