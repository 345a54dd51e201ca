// The family of a font in the document's font table: the general look that a substitute should
// share when the font itself is missing.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Fonts {

#define QUIREN_FONT_FAMILY(X) \
    X(Auto, 0)                \
    X(Roman, 1)               \
    X(Swiss, 2)               \
    X(Modern, 3)              \
    X(Script, 4)              \
    X(Decorative, 5)

QUIREN_ENUM(FontFamily, QUIREN_FONT_FAMILY)

}  // namespace Quiren::Tarnel::Fonts
