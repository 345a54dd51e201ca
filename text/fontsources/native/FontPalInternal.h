// What the glyph outlines and the raster library's typefaces share: a glyph's contours merged by
// the non-zero rule into simple polygons.
#pragma once

#include <cstdint>
#include <vector>

#include "base/drawing/PointF.h"
#include "drawing/paths/DrPath.h"

namespace Quiren::Detail {

// The outline's polygons after the union, in the outline's own units; curves are sampled along
// their length. Overlapping and self-intersecting parts that some faces assemble at run time drop
// out.
[[nodiscard]] std::vector<std::vector<Drawing::PointF>> MergedContours(const Drawing::DrPath& outline);

}  // namespace Quiren::Detail
