// How a fixed-page save draws metafiles: as vector graphics, as vectors with a bitmap fallback, or as
// bitmaps.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Saving {

#define QUIREN_METAFILE_RENDERING_MODE(X) X(VectorWithFallback, 0) X(Vector, 1) X(Bitmap, 2)
QUIREN_ENUM(MetafileRenderingMode, QUIREN_METAFILE_RENDERING_MODE)

}  // namespace Quiren::Tarnel::Saving
