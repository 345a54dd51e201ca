// How the HTML reader treats block-level elements: merged into paragraph formatting, or kept as blocks.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Loading {

#define QUIREN_BLOCK_IMPORT_MODE(X) X(Merge, 0) X(Preserve, 1)
QUIREN_ENUM(BlockImportMode, QUIREN_BLOCK_IMPORT_MODE)

}  // namespace Quiren::Tarnel::Loading
