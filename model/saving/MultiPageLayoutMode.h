// How a page-image save lays several pages out in one image.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Saving {

#define QUIREN_MULTI_PAGE_LAYOUT_MODE(X) \
    X(SinglePage, 0) X(Vertical, 1) X(Horizontal, 2) X(Grid, 3) X(TiffFrames, 4)
QUIREN_ENUM(MultiPageLayoutMode, QUIREN_MULTI_PAGE_LAYOUT_MODE)

}  // namespace Quiren::Tarnel::Saving
