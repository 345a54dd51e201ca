// How much a warning says was lost. A flags enumeration: the category values cover the members
// below them, so callers can test a warning against a whole category.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel {

#define QUIREN_WARNING_TYPE(X)     \
    X(DataLoss, 1)                 \
    X(DataLossCategory, 255)       \
    X(MajorFormattingLoss, 256)    \
    X(MinorFormattingLoss, 65536)  \
    X(FontSubstitution, 131072)    \
    X(FontEmbedding, 262144)       \
    X(UnexpectedContent, 16777216) \
    X(Hint, 268435456)
QUIREN_ENUM(WarningType, QUIREN_WARNING_TYPE)

}  // namespace Quiren::Tarnel
