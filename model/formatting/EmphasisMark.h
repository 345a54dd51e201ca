// The East Asian emphasis marks above or below characters.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel {

#define QUIREN_EMPHASIS_MARK(X) \
    X(None, 0) X(OverSolidCircle, 1) X(OverComma, 2) X(OverWhiteCircle, 3) X(UnderSolidCircle, 4)
QUIREN_ENUM(EmphasisMark, QUIREN_EMPHASIS_MARK)

}  // namespace Quiren::Tarnel
