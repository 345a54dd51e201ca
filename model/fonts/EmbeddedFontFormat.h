// The file format of a font embedded in a document.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Fonts {

#define QUIREN_EMBEDDED_FONT_FORMAT(X) X(EmbeddedOpenType, 0) X(OpenType, 1)
QUIREN_ENUM(EmbeddedFontFormat, QUIREN_EMBEDDED_FONT_FORMAT)

}  // namespace Quiren::Tarnel::Fonts
