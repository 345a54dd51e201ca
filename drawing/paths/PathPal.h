// The bridge between the drawing model's paths and the raster side's NativePath: conversion both
// ways and polygon vertices for regions.
#pragma once

#include <cstdint>
#include <vector>

#include "drawing/paths/DrPath.h"
#include "drawing/paths/NativePath.h"

namespace Quiren::Drawing {

class PathPal {
public:
    PathPal() = delete;

    // Samples taken along one curved contour at most: one per unit of length up to this, far more
    // than the outline of any page needs; a longer contour is sampled more coarsely, so hostile
    // coordinates cannot make a region of millions of vertices.
    static constexpr int32_t kMaxVertexSamples = 1 << 16;

    // Fill mode 1 gives a winding path, anything else even-odd. Empty figures add nothing.
    [[nodiscard]] static NativePath ToNative(DrPath& path);
    // Every contour forced closed; conics are dropped. No contour gives one empty open figure.
    [[nodiscard]] static Ref<DrPath> FromNative(const NativePath& path);
    // Lines only: every point, consecutive near-equal ones once. With curves: samples one unit
    // apart along the first contour, kept where the direction changes; a curved contour under one
    // unit gives its start point. Empty for several contours unless `allowComplex`.
    [[nodiscard]] static std::vector<PointF> GetPathVertices(const NativePath& path, bool allowComplex);
    [[nodiscard]] static bool IsComplexPath(const NativePath& path);
};

}  // namespace Quiren::Drawing
