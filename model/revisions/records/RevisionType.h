// The kinds of tracked change as callers see them.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel {

#define QUIREN_REVISION_TYPE(X) \
    X(Insertion, 0)             \
    X(Deletion, 1)              \
    X(FormatChange, 2)          \
    X(StyleDefinitionChange, 3) \
    X(Moving, 4)
QUIREN_ENUM(RevisionType, QUIREN_REVISION_TYPE)

}  // namespace Quiren::Tarnel
