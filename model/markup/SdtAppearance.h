// How a content control is shown around its content.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Markup {

// clang-format off
#define QUIREN_SDT_APPEARANCE(X) \
    X(BoundingBox, 0) \
    X(Tags, 1) \
    X(Hidden, 2)
// clang-format on
QUIREN_ENUM(SdtAppearance, QUIREN_SDT_APPEARANCE)

}  // namespace Quiren::Tarnel::Markup
