// The horizontal alignment of the lines of a paragraph.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel {

#define QUIREN_PARAGRAPH_ALIGNMENT(X)                                                             \
    X(Left, 0)                                                                                    \
    X(Center, 1)                                                                                  \
    X(Right, 2) X(Justify, 3) X(Distributed, 4) X(ArabicMediumKashida, 5) X(ArabicHighKashida, 7) \
        X(ArabicLowKashida, 8) X(ThaiDistributed, 9) X(MathElementCenterAsGroup, 10)
QUIREN_ENUM(ParagraphAlignment, QUIREN_PARAGRAPH_ALIGNMENT)

}  // namespace Quiren::Tarnel
