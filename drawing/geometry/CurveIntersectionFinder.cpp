#include "drawing/geometry/CurveIntersectionFinder.h"

#include <cmath>
#include <utility>

namespace Quiren::Drawing {

std::vector<PointF> CurveIntersectionFinder::GetLineIntersection(PointF p0, PointF p1, PointF p2, PointF p3,
                                                                 PointF l1, PointF l2) {
    const double a = static_cast<double>(l2.Y) - l1.Y, b = static_cast<double>(l1.X) - l2.X;
    const double c = -a * l1.X - b * l1.Y;
    const auto bx = BezierCoeffs(p0.X, p1.X, p2.X, p3.X);
    const auto by = BezierCoeffs(p0.Y, p1.Y, p2.Y, p3.Y);
    const auto roots = CubicRoots(
        {a * bx[0] + b * by[0], a * bx[1] + b * by[1], a * bx[2] + b * by[2], a * bx[3] + b * by[3] + c});
    std::vector<PointF> result;
    result.reserve(3);
    for (double t : roots) {
        const double x = ((bx[0] * t + bx[1]) * t + bx[2]) * t + bx[3];
        const double y = ((by[0] * t + by[1]) * t + by[2]) * t + by[3];
        const double s = b != 0 ? (x - l1.X) / (static_cast<double>(l2.X) - l1.X)
                                : (y - l1.Y) / (static_cast<double>(l2.Y) - l1.Y);
        if (t >= 0 && t <= 1 && s >= 0 && s <= 1)
            result.push_back({static_cast<float>(x), static_cast<float>(y)});
    }
    return result;
}

std::array<double, 4> CurveIntersectionFinder::BezierCoeffs(double a, double b, double c, double d) noexcept {
    return {-a + 3 * b - 3 * c + d, 3 * a - 6 * b + 3 * c, -3 * a + 3 * b, a};
}

std::array<double, 3> CurveIntersectionFinder::CubicRoots(const std::array<double, 4>& k) noexcept {
    const double a = k[1] / k[0], b = k[2] / k[0], c = k[3] / k[0];
    const double q = (3 * b - a * a) / 9;
    const double r = (9 * a * b - 27 * c - 2 * a * a * a) / 54;
    const double d = q * q * q + r * r;
    std::array<double, 3> t{};
    if (d >= 0) {
        const double s = Sgn(r + std::sqrt(d)) * std::cbrt(std::fabs(r + std::sqrt(d)));
        const double u = Sgn(r - std::sqrt(d)) * std::cbrt(std::fabs(r - std::sqrt(d)));
        t[0] = -a / 3 + (s + u);
        t[1] = t[2] = -a / 3 - (s + u) / 2;
        if (std::fabs(std::sqrt(3.0) * (s - u) / 2) != 0)
            t[1] = t[2] = -1;
    } else {
        const double theta = std::acos(r / std::sqrt(-q * q * q));
        const double m = 2 * std::sqrt(-q);
        t[0] = m * std::cos(theta / 3) - a / 3;
        t[1] = m * std::cos((theta + 6.283185307179586) / 3) - a / 3;
        t[2] = m * std::cos((theta + 12.566370614359172) / 3) - a / 3;
    }
    for (double& root : t) {
        if (root < 0 || root > 1)
            root = -1;
    }
    SortSpecial(t);
    return t;
}

void CurveIntersectionFinder::SortSpecial(std::array<double, 3>& v) noexcept {
    // Three elements: the passes end after at most three exchanges whatever the NaNs.
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (size_t i = 0; i + 1 < v.size(); ++i) {
            if ((v[i + 1] >= 0 && v[i] > v[i + 1]) || (v[i] < 0 && v[i + 1] >= 0)) {
                std::swap(v[i], v[i + 1]);
                swapped = true;
            }
        }
    }
}

}  // namespace Quiren::Drawing
