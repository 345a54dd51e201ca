// How a building block's content is inserted: inline, as its own paragraph or on its own page.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::BuildingBlocks {

// clang-format off
#define QUIREN_BUILDING_BLOCK_BEHAVIOR(X) \
    X(Content, 0) \
    X(Paragraph, 1) \
    X(Page, 2)
// clang-format on
QUIREN_ENUM(BuildingBlockBehavior, QUIREN_BUILDING_BLOCK_BEHAVIOR)

}  // namespace Quiren::Tarnel::BuildingBlocks
