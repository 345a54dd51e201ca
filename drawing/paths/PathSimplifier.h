// Path processors for consumers that handle polylines only, or curves only.
#pragma once

#include "drawing/paths/DrPath.h"

namespace Quiren::Drawing {

class PathSimplifier {
public:
    PathSimplifier() = delete;
    // A new path, same fill mode, in which every figure (same closed flag) is one polyline: polyline
    // points copied, each Bezier curve sampled at a fixed parameter step (coarse or `fine`),
    // repeated consecutive points dropped. The source is not changed.
    [[nodiscard]] static Ref<DrPath> Simplify(const DrPath& path, bool fine);
};

class PathSmoother {
public:
    PathSmoother() = delete;
    // A new path whose figures keep their closed flags: each straight edge of a polyline becomes a
    // cubic curve with both control points at the edge's middle, curves are taken over as they are
    // (the same segment objects), and a closed figure gets one more such curve back to its start.
    [[nodiscard]] static Ref<DrPath> Smooth(const DrPath& path);
};

}  // namespace Quiren::Drawing
