// Where a cubic Bezier curve crosses a straight segment: the curve's power form substituted into
// the line's implicit equation and the cubic solved in closed form, in double precision.
#pragma once

#include <array>
#include <vector>

#include "base/drawing/PointF.h"

namespace Quiren::Drawing {

class CurveIntersectionFinder {
public:
    CurveIntersectionFinder() = delete;

    // 0 to 3 points in increasing curve parameter. A degenerate cubic (no t^3 term) reports none.
    [[nodiscard]] static std::vector<PointF> GetLineIntersection(PointF p0, PointF p1, PointF p2, PointF p3,
                                                                 PointF l1, PointF l2);
    // Coefficients of t^3, t^2, t and 1 of one coordinate.
    [[nodiscard]] static std::array<double, 4> BezierCoeffs(double a, double b, double c, double d) noexcept;
    // The roots in [0, 1], -1 for a missing one, sorted by SortSpecial. A NaN root stays.
    [[nodiscard]] static std::array<double, 3> CubicRoots(const std::array<double, 4>& coefficients) noexcept;
    // Non-negative values first in ascending order, then the negative ones.
    static void SortSpecial(std::array<double, 3>& values) noexcept;
    [[nodiscard]] static double Sgn(double x) noexcept { return x < 0 ? -1 : 1; }
};

}  // namespace Quiren::Drawing
