// The gallery a building block is listed in.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::BuildingBlocks {

// clang-format off
#define QUIREN_BUILDING_BLOCK_GALLERY(X) \
    X(All, 0) \
    X(AutoText, 1) \
    X(Bibliography, 2) \
    X(CoverPage, 3) \
    X(CustomAutoText, 4) \
    X(CustomBibliography, 5) \
    X(CustomCoverPage, 6) \
    X(CustomEquations, 7) \
    X(CustomFooters, 8) \
    X(CustomHeaders, 9) \
    X(Custom1, 10) \
    X(Custom2, 11) \
    X(Custom3, 12) \
    X(Custom4, 13) \
    X(Custom5, 14) \
    X(CustomPageNumber, 15) \
    X(CustomPageNumberAtBottom, 16) \
    X(CustomPageNumberAtMargin, 17) \
    X(CustomPageNumberAtTop, 18) \
    X(CustomQuickParts, 19) \
    X(CustomTableOfContents, 20) \
    X(CustomTables, 21) \
    X(CustomTextBox, 22) \
    X(CustomWatermarks, 23) \
    X(NoGallery, 24) \
    X(QuickParts, 25) \
    X(Equations, 26) \
    X(Footers, 27) \
    X(Headers, 28) \
    X(PageNumber, 29) \
    X(PageNumberAtBottom, 30) \
    X(PageNumberAtMargin, 31) \
    X(PageNumberAtTop, 32) \
    X(StructuredDocumentTagPlaceholderText, 33) \
    X(TableOfContents, 34) \
    X(Tables, 35) \
    X(TextBox, 36) \
    X(Watermarks, 37)
// clang-format on
QUIREN_ENUM(BuildingBlockGallery, QUIREN_BUILDING_BLOCK_GALLERY)

}  // namespace Quiren::Tarnel::BuildingBlocks
