// What a building block is for.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::BuildingBlocks {

// clang-format off
#define QUIREN_BUILDING_BLOCK_TYPE(X) \
    X(None, 0) \
    X(AutomaticallyReplaceNameWithContent, 1) \
    X(StructuredDocumentTagPlaceholderText, 2) \
    X(FormFieldHelpText, 3) \
    X(Normal, 4) \
    X(AutoCorrect, 5) \
    X(AutoText, 6) \
    X(All, 7)
// clang-format on
QUIREN_ENUM(BuildingBlockType, QUIREN_BUILDING_BLOCK_TYPE)

}  // namespace Quiren::Tarnel::BuildingBlocks
