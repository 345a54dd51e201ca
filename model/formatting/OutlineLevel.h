// The outline level of a paragraph: a heading level, or body text.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel {

#define QUIREN_OUTLINE_LEVEL(X)                                                                \
    X(Level1, 0)                                                                               \
    X(Level2, 1)                                                                               \
    X(Level3, 2) X(Level4, 3) X(Level5, 4) X(Level6, 5) X(Level7, 6) X(Level8, 7) X(Level9, 8) \
        X(BodyText, 9)
QUIREN_ENUM(OutlineLevel, QUIREN_OUTLINE_LEVEL)

}  // namespace Quiren::Tarnel
