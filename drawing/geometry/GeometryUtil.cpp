#include "drawing/geometry/GeometryUtil.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <unordered_map>

#include "base/core/Exceptions.h"
#include "base/util/MathUtil.h"
#include "drawing/geometry/CurveIntersectionFinder.h"
#include "drawing/geometry/DrMatrix.h"

namespace Quiren::Drawing {

namespace {

float Root(float squared) noexcept {
    return static_cast<float>(std::sqrt(static_cast<double>(squared)));
}

// One point expressed in EMUs: pieces of a clipped curve shorter than this are dropped.
constexpr float kMinClipPieceLength = 12700;
// The point-in-polygon comparison tolerance.
constexpr float kCrossingTolerance = 1e-15f;

}  // namespace

float GeometryUtil::GetDistanceBetweenPoints(PointF a, PointF b) noexcept {
    const float dx = a.X - b.X, dy = a.Y - b.Y;
    return Root(dx * dx + dy * dy);
}

bool GeometryUtil::AreFloatsEqual(float a, float b) noexcept {
    return std::fabs(a - b) < kFloatTolerance;
}

PointF GeometryUtil::NaNPoint() noexcept {
    return {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::quiet_NaN()};
}

PointF GeometryUtil::GetClosestPoint(PointF p, PointF a, PointF b) noexcept {
    return GetDistanceBetweenPoints(p, a) < GetDistanceBetweenPoints(p, b) ? a : b;
}

PointF GeometryUtil::MovePointInsideCircle(PointF centre, float radius, PointF p, float margin) noexcept {
    const float distance = GetDistanceBetweenPoints(centre, p);
    if (distance <= radius)
        return p;
    const float k = radius / (distance + margin);
    return {centre.X + (p.X - centre.X) * k, centre.Y + (p.Y - centre.Y) * k};
}

PointF GeometryUtil::GetRotatedPoint(PointF p, PointF centre, float angle) {
    auto m = DrMatrix::Create();
    m->RotateAt(angle, centre, MatrixOrder::Prepend);
    return m->TransformPoint(p);
}

std::array<PointF, 4> GeometryUtil::GetRectPoints(const RectangleF& r) noexcept {
    return {PointF{r.X, r.Y}, PointF{r.Right(), r.Y}, PointF{r.Right(), r.Bottom()}, PointF{r.X, r.Bottom()}};
}

bool GeometryUtil::RectangleContainsPoint(const RectangleF& r, PointF p) noexcept {
    return MathUtil::IsGreaterOrEqual(p.X, r.X) && MathUtil::IsLessOrEqual(p.X, r.Right()) &&
           MathUtil::IsGreaterOrEqual(p.Y, r.Y) && MathUtil::IsLessOrEqual(p.Y, r.Bottom());
}

bool GeometryUtil::RectangleContainsPoints(const RectangleF& r, std::span<const PointF> points) noexcept {
    return std::all_of(points.begin(), points.end(), [&](PointF p) { return RectangleContainsPoint(r, p); });
}

bool GeometryUtil::RectangleContainsRectangle(const RectangleF& outer, const RectangleF& inner) noexcept {
    return RectangleContainsPoint(outer, {inner.X, inner.Y}) &&
           RectangleContainsPoint(outer, {inner.Right(), inner.Bottom()});
}

RectangleF GeometryUtil::GetBounds(std::span<const PointF> points) noexcept {
    if (points.empty())
        return {};
    float minX = points[0].X, maxX = minX, minY = points[0].Y, maxY = minY;
    for (size_t i = 1; i < points.size(); ++i) {
        const PointF p = points[i];
        if (p.X > maxX)
            maxX = p.X;
        else if (p.X < minX)
            minX = p.X;
        if (p.Y > maxY)
            maxY = p.Y;
        else if (p.Y < minY)
            minY = p.Y;
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

RectangleF GeometryUtil::GetTransformedRectangleBounds(const RectangleF& r, const DrMatrix& m) {
    auto points = GetRectPoints(r);
    m.TransformPoints(points);
    return GetBounds(points);
}

std::array<PointF, 4> GeometryUtil::GetRotatedRectanglePoints(const RectangleF& r, float angle) {
    auto points = GetRectPoints(r);
    auto m = DrMatrix::Create();
    m->RotateAt(angle, GetCenterPoint(r), MatrixOrder::Prepend);
    m->TransformPoints(points);
    return points;
}

RectangleF GeometryUtil::GetRotatedRectangleBounds(const RectangleF& r, float angle) {
    return GetBounds(GetRotatedRectanglePoints(r, angle));
}

bool GeometryUtil::EqualsPaperSize(SizeF a, SizeF b, bool rotated, double tolerance) noexcept {
    const double w = rotated ? b.Height : b.Width;
    const double h = rotated ? b.Width : b.Height;
    return std::fabs(a.Width - w) <= tolerance && std::fabs(a.Height - h) <= tolerance;
}

PointF GeometryUtil::GetCenterPoint(std::span<const PointF> points) noexcept {
    float sx = 0, sy = 0;
    for (PointF p : points)
        sx += p.X, sy += p.Y;
    const auto n = static_cast<float>(points.size());
    return {sx / n, sy / n};
}

bool GeometryUtil::IsPolygonClockwiseOriented(std::span<const PointF> points) noexcept {
    if (points.size() == 2)
        return points[1].X - points[0].X > 0;
    const PointF c = GetCenterPoint(points);
    float sum = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const PointF u{points[i].X - c.X, points[i].Y - c.Y};
        const PointF next = points[(i + 1) % points.size()];
        const PointF v{next.X - c.X, next.Y - c.Y};
        sum += u.X * v.Y - u.Y * v.X;
    }
    return sum > 0;
}

bool GeometryUtil::IsPointInsideBounds(PointF p, std::span<const PointF> polygon) noexcept {
    bool inside = false;
    const size_t n = polygon.size();
    for (size_t j = 0; j < n; ++j) {
        const PointF a = polygon[j], b = polygon[(j + 1) % n];
        const float cross = (b.X - a.X) * (p.Y - a.Y) - (p.X - a.X) * (b.Y - a.Y);
        const bool counts = cross > 0 ? a.Y < p.Y && MathUtil::IsLessOrEqual(p.Y, b.Y, kCrossingTolerance)
                                      : b.Y < p.Y && MathUtil::IsLessOrEqual(p.Y, a.Y, kCrossingTolerance);
        if (counts)
            inside = !inside;
    }
    return inside;
}

bool GeometryUtil::IsAcuteAngle(PointF a, PointF vertex, PointF b) noexcept {
    const double d = std::atan2(a.Y - vertex.Y, a.X - vertex.X) - std::atan2(b.Y - vertex.Y, b.X - vertex.X);
    double degrees = MathUtil::NormalizeAngle(MathUtil::RadiansToDegrees(d));
    if (degrees > 180)
        degrees = 360 - degrees;
    return degrees < 90;
}

double GeometryUtil::GetAngleToRadius(PointF arcCentre, PointF p1, PointF p2) noexcept {
    const double d =
        std::atan2(arcCentre.Y - p1.Y, arcCentre.X - p1.X) - std::atan2(p1.Y - p2.Y, p1.X - p2.X);
    return MathUtil::RadiansToDegrees(std::fabs(d));
}

bool GeometryUtil::IsCompoundLine(std::span<const float> compound) noexcept {
    if (compound.empty())
        return false;
    return !(compound.size() == 2 && compound[0] == 0 && compound[1] == 1);
}

int32_t GeometryUtil::PointPositionRelativelyLine(PointF a, PointF b, PointF p) noexcept {
    const float h = (p.Y - a.Y) * (b.X - a.X) - (p.X - a.X) * (b.Y - a.Y);
    return h < 0 ? -1 : (h > 0 ? 1 : 0);
}

float GeometryUtil::GetDistanceFromPointToLine(PointF p, PointF a, PointF b) noexcept {
    const float length = GetDistanceBetweenPoints(a, b);
    if (length == 0)
        return 0;
    return std::fabs((a.Y - p.Y) * (b.X - a.X) - (a.X - p.X) * (b.Y - a.Y)) / length;
}

PointF GeometryUtil::GetPointOnLine(PointF start, PointF through, float distance) {
    const float dx = through.X - start.X, dy = through.Y - start.Y;
    if (dx == 0) {
        if (dy != dy)
            throw ArithmeticException(u"Function does not accept floating point Not-a-Number values.");
        const float sign = dy < 0 ? -1.0f : (dy > 0 ? 1.0f : 0.0f);
        return {start.X, start.Y + sign * distance};
    }
    const float k = dy / dx;
    float step = distance / Root(k * k + 1);
    if (start.X > through.X)
        step = -step;
    return {start.X + step, start.Y + k * step};
}

PointF GeometryUtil::LineIntersectionPoint(PointF a1, PointF a2, PointF b1, PointF b2) noexcept {
    const float p = a2.Y - a1.Y, q = a1.X - a2.X, r = p * a1.X + q * a1.Y;
    const float p2 = b2.Y - b1.Y, q2 = b1.X - b2.X, r2 = p2 * b1.X + q2 * b1.Y;
    const float det = p * q2 - p2 * q;
    if (det == 0)
        return a2;
    return {(q2 * r - q * r2) / det, (p * r2 - p2 * r) / det};
}

PointF GeometryUtil::GuardedLineIntersectionPoint(PointF a1, PointF a2, PointF b1, PointF b2) noexcept {
    const PointF x = LineIntersectionPoint(a1, a2, b1, b2);
    const float xLow = std::min({a1.X, a2.X, b1.X, b2.X}) - 1, xHigh = std::max({a1.X, a2.X, b1.X, b2.X}) + 1;
    const float yLow = std::min({a1.Y, a2.Y, b1.Y, b2.Y}) - 1, yHigh = std::max({a1.Y, a2.Y, b1.Y, b2.Y}) + 1;
    const float mx = (xHigh - xLow) * 0.5f, my = (yHigh - yLow) * 0.5f;
    if (x.X < xLow - mx || x.X > xHigh + mx || x.Y < yLow - my || x.Y > yHigh + my)
        return a2;
    return x;
}

PointF GeometryUtil::LineSegmentIntersectionPoint(PointF a1, PointF a2, PointF b1, PointF b2) noexcept {
    if (PointPositionRelativelyLine(a1, a2, b1) == PointPositionRelativelyLine(a1, a2, b2) ||
        PointPositionRelativelyLine(b1, b2, a1) == PointPositionRelativelyLine(b1, b2, a2))
        return {};
    return GuardedLineIntersectionPoint(a1, a2, b1, b2);
}

PointF GeometryUtil::GetRayToLineSegmentIntersectionPoint(PointF origin, PointF through, PointF s1,
                                                          PointF s2) noexcept {
    const PointF d{through.X - origin.X, through.Y - origin.Y};
    const PointF e{s2.X - s1.X, s2.Y - s1.Y};
    if (e.Y / e.X == d.Y / d.X)
        return NaNPoint();
    const float denom = e.Y * d.X - e.X * d.Y;
    if (denom == 0)
        return NaNPoint();
    const float t = ((origin.Y - s1.Y) * e.X - (origin.X - s1.X) * e.Y) / denom;
    const float u = ((origin.Y - s1.Y) * d.X - (origin.X - s1.X) * d.Y) / denom;
    if (MathUtil::IsGreaterOrEqual(t, 0.0f) && MathUtil::IsGreaterOrEqual(u, 0.0f) &&
        MathUtil::IsLessOrEqual(u, 1.0f))
        return {origin.X + t * d.X, origin.Y + t * d.Y};
    return NaNPoint();
}

std::vector<PointF> GeometryUtil::GetIntersectionsRectSegment(const RectangleF& r, PointF s1, PointF s2) {
    const PointF lt{r.X, r.Y}, rt{r.Right(), r.Y}, rb{r.Right(), r.Bottom()}, lb{r.X, r.Bottom()};
    const std::array<std::array<PointF, 2>, 4> edges{{{lt, rt}, {rt, rb}, {rb, lb}, {lb, lt}}};
    std::vector<PointF> result;
    for (const auto& edge : edges) {
        const PointF x = LineSegmentIntersectionPoint(s1, s2, edge[0], edge[1]);
        if (!(x == s2) && !x.IsEmpty())
            result.push_back(x);
    }
    return result;
}

PointF GeometryUtil::GetPointOnBezierCurve(PointF p0, PointF p1, PointF p2, PointF p3, float t) noexcept {
    const double td = t, u = 1.0 - td;
    const double k0 = u * u * u, k1 = 3 * td * u * u, k2 = 3 * td * td * u, k3 = td * td * td;
    return {static_cast<float>(k0 * p0.X + k1 * p1.X + k2 * p2.X + k3 * p3.X),
            static_cast<float>(k0 * p0.Y + k1 * p1.Y + k2 * p2.Y + k3 * p3.Y)};
}

double GeometryUtil::CalculateCurvature(PointF p0, PointF p1, PointF p2, PointF p3, float t) noexcept {
    const double td = t, u = 1 - td;
    auto first = [&](double a, double b, double c, double d) {
        return -3 * a * u * u + 3 * b * u * (1 - 3 * td) + 3 * c * td * (2 - 3 * td) + 3 * d * td * td;
    };
    auto second = [&](double a, double b, double c, double d) {
        return 6 * a * u - 6 * b * (2 - 3 * td) + 6 * c * (1 - 3 * td) + 6 * d * td;
    };
    const double x1 = first(p0.X, p1.X, p2.X, p3.X), y1 = first(p0.Y, p1.Y, p2.Y, p3.Y);
    const double x2 = second(p0.X, p1.X, p2.X, p3.X), y2 = second(p0.Y, p1.Y, p2.Y, p3.Y);
    return std::fabs(x1 * y2 - y1 * x2) / std::pow(x1 * x1 + y1 * y1, 1.5);
}

double GeometryUtil::GetBezierCurveApproximateLength(PointF p0, PointF p1, PointF p2, PointF p3) noexcept {
    double length = 0;
    PointF previous = p0;
    for (int32_t k = 1; k <= 10; ++k) {
        const PointF next = GetPointOnBezierCurve(p0, p1, p2, p3, static_cast<float>(k) / 10);
        const double dx = next.X - previous.X, dy = next.Y - previous.Y;
        length += std::sqrt(dx * dx + dy * dy);
        previous = next;
    }
    return length;
}

std::vector<PointF> GeometryUtil::GetBezierAndLineIntersection(PointF p0, PointF p1, PointF p2, PointF p3,
                                                               PointF l1, PointF l2) {
    return CurveIntersectionFinder::GetLineIntersection(p0, p1, p2, p3, l1, l2);
}

bool GeometryUtil::IsBezierIntersetsRect(const RectangleF& r, const BezierCurve& c) {
    for (size_t i = 0; i < 3; ++i) {
        if (!GetIntersectionsRectSegment(r, c[i], c[i + 1]).empty())
            return true;
    }
    return false;
}

bool GeometryUtil::ArePointsFarFromRectangle(std::span<const PointF> points, const RectangleF& r,
                                             float distance) noexcept {
    const PointF lt{r.X, r.Y}, rt{r.Right(), r.Y}, rb{r.Right(), r.Bottom()}, lb{r.X, r.Bottom()};
    bool above = true, below = true, left = true, right = true;
    auto far = [&](PointF a, PointF b, PointF p, int32_t side) {
        return PointPositionRelativelyLine(a, b, p) == side &&
               GetDistanceFromPointToLine(p, a, b) >= distance;
    };
    for (PointF p : points) {
        above = above && far(lt, rt, p, -1);
        below = below && far(lb, rb, p, 1);
        left = left && far(lb, lt, p, -1);
        right = right && far(rb, rt, p, 1);
    }
    return above || below || left || right;
}

std::vector<BezierCurve> GeometryUtil::GetBezierInsideRect(const RectangleF& r, const BezierCurve& curve) {
    const float farDistance = std::max(r.Width, r.Height) * 0.5f;
    const PointF middle = GetPointOnBezierCurve(curve[0], curve[1], curve[2], curve[3], 0.5f);
    const bool bent = GetDistanceFromPointToLine(middle, curve[0], curve[3]) > kMinClipPieceLength;
    std::deque<BezierCurve> queue{curve};
    std::vector<BezierCurve> result;
    int32_t examined = 0;
    while (!queue.empty() && examined++ < kMaxClipPieces) {
        const BezierCurve piece = queue.front();
        queue.pop_front();
        if (ArePointsFarFromRectangle(piece, r, farDistance))
            continue;
        if (RectangleContainsPoints(r, piece)) {
            result.push_back(piece);
            continue;
        }
        if (!IsBezierIntersetsRect(r, piece) && !bent)
            continue;
        // A NaN length is dropped too: the comparison below would never end the splitting.
        if (!(GetBezierCurveApproximateLength(piece) >= kMinClipPieceLength))
            continue;
        const auto halves = SplitBezier(piece);
        queue.push_back(halves[1]);
        queue.push_back(halves[0]);
    }
    if (result.empty())
        return result;
    return ReorderBezierCurves(result);
}

std::array<BezierCurve, 2> GeometryUtil::SplitBezier(const BezierCurve& c) noexcept {
    const PointF m01 = Midpoint(c[0], c[1]), m12 = Midpoint(c[1], c[2]), m23 = Midpoint(c[2], c[3]);
    const PointF m012 = Midpoint(m01, m12), m123 = Midpoint(m12, m23), m = Midpoint(m012, m123);
    return {BezierCurve{c[0], m01, m012, m}, BezierCurve{m, m123, m23, c[3]}};
}

namespace {

struct PointKeyHash {
    size_t operator()(PointF p) const noexcept {
        // Adding 0 turns -0 into 0, which compares equal to it.
        return std::hash<float>()(p.X + 0.0f) * 31 + std::hash<float>()(p.Y + 0.0f);
    }
};

}  // namespace

std::vector<BezierCurve> GeometryUtil::ReorderBezierCurves(std::span<const BezierCurve> curves) {
    // Exact keys; the later curve with the same key wins. NaN points never match anything.
    std::unordered_map<PointF, size_t, PointKeyHash> byStart, byEnd;
    for (size_t i = 0; i < curves.size(); ++i) {
        byStart[curves[i][0]] = i;
        byEnd[curves[i][3]] = i;
    }
    std::vector<bool> used(curves.size());
    std::vector<BezierCurve> result;
    result.reserve(curves.size());
    auto unused = [&](const auto& index, PointF key) -> std::ptrdiff_t {
        auto it = index.find(key);
        return it != index.end() && !used[it->second] ? static_cast<std::ptrdiff_t>(it->second) : -1;
    };
    for (size_t i = 0; i < curves.size(); ++i) {
        if (used[i])
            continue;
        used[i] = true;
        std::deque<size_t> chain{i};
        for (;;) {
            if (auto next = unused(byStart, curves[chain.back()][3]); next >= 0) {
                used[static_cast<size_t>(next)] = true;
                chain.push_back(static_cast<size_t>(next));
            } else if (auto prev = unused(byEnd, curves[chain.front()][0]); prev >= 0) {
                used[static_cast<size_t>(prev)] = true;
                chain.push_front(static_cast<size_t>(prev));
            } else {
                break;
            }
        }
        for (size_t k : chain)
            result.push_back(curves[k]);
    }
    return result;
}

}  // namespace Quiren::Drawing
