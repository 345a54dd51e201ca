// Geometry shared by the drawing model and every renderer: points, rectangles, polygons, angles,
// lines, segments, rays and cubic Bezier curves. Stateless. Single precision unless a member says
// otherwise; roots and trigonometry in double precision rounded back. Operations that find no
// result return a marker: the empty point (0, 0) or the NaN point, as each member says. Curves are
// four points (start, two controls, end).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "base/drawing/PointF.h"
#include "base/drawing/RectangleF.h"
#include "base/drawing/SizeF.h"

namespace Quiren::Drawing {

using BezierCurve = std::array<PointF, 4>;

class GeometryUtil {
public:
    GeometryUtil() = delete;

    static constexpr float kFloatTolerance = 0.001f;
    static constexpr float kPointTolerance = 0.001f;

    // Points.
    [[nodiscard]] static float GetDistanceBetweenPoints(PointF a, PointF b) noexcept;
    [[nodiscard]] static bool IfDistanceBetweenPointsLessThanGiven(PointF a, PointF b, float limit) noexcept {
        return limit > GetDistanceBetweenPoints(a, b);
    }
    [[nodiscard]] static bool ArePointsEqual(PointF a, PointF b) noexcept {
        return GetDistanceBetweenPoints(a, b) < kPointTolerance;
    }
    [[nodiscard]] static bool AreFloatsEqual(float a, float b) noexcept;
    [[nodiscard]] static bool IsNaNPoint(PointF p) noexcept { return p.X != p.X && p.Y != p.Y; }
    [[nodiscard]] static PointF NaNPoint() noexcept;
    [[nodiscard]] static PointF Midpoint(PointF a, PointF b) noexcept {
        return {(a.X + b.X) * 0.5f, (a.Y + b.Y) * 0.5f};
    }
    [[nodiscard]] static PointF OffsetPoint(PointF p, SizeF size) noexcept {
        return {p.X + size.Width, p.Y + size.Height};
    }
    [[nodiscard]] static PointF DenormalizePoint(float nx, float ny, const RectangleF& r) noexcept {
        return {nx * r.Width + r.X, ny * r.Height + r.Y};
    }
    // `a` when strictly closer, otherwise `b`.
    [[nodiscard]] static PointF GetClosestPoint(PointF p, PointF a, PointF b) noexcept;
    [[nodiscard]] static PointF MovePointInsideCircle(PointF centre, float radius, PointF p,
                                                      float margin) noexcept;
    [[nodiscard]] static PointF GetRotatedPoint(PointF p, PointF centre, float angle);

    // Rectangles.
    [[nodiscard]] static PointF GetCenterPoint(const RectangleF& r) noexcept {
        return {r.Width * 0.5f + r.X, r.Height * 0.5f + r.Y};
    }
    // (Left, Top), (Right, Top), (Right, Bottom), (Left, Bottom).
    [[nodiscard]] static std::array<PointF, 4> GetRectPoints(const RectangleF& r) noexcept;
    [[nodiscard]] static bool IsRectangleEmpty(const RectangleF& r) noexcept {
        return r.Width == 0 && r.Height == 0;
    }
    // Edges and corners count as inside (comparisons within 1e-10).
    [[nodiscard]] static bool RectangleContainsPoint(const RectangleF& r, PointF p) noexcept;
    [[nodiscard]] static bool RectangleContainsPoints(const RectangleF& r,
                                                      std::span<const PointF> points) noexcept;
    [[nodiscard]] static bool RectangleContainsRectangle(const RectangleF& outer,
                                                         const RectangleF& inner) noexcept;
    // The empty rectangle for no points; a NaN after the first point is ignored.
    [[nodiscard]] static RectangleF GetBounds(std::span<const PointF> points) noexcept;
    [[nodiscard]] static RectangleF GetTransformedRectangleBounds(const RectangleF& r,
                                                                  const class DrMatrix& m);
    [[nodiscard]] static std::array<PointF, 4> GetRotatedRectanglePoints(const RectangleF& r, float angle);
    [[nodiscard]] static RectangleF GetRotatedRectangleBounds(const RectangleF& r, float angle);
    [[nodiscard]] static bool EqualsPaperSize(SizeF a, SizeF b, bool rotated, double tolerance) noexcept;

    // Polygons. The centre of no points is NaN.
    [[nodiscard]] static PointF GetCenterPoint(std::span<const PointF> points) noexcept;
    // Clockwise on the y-down page; false for no points or one point.
    [[nodiscard]] static bool IsPolygonClockwiseOriented(std::span<const PointF> points) noexcept;
    // Even-odd test; false for an empty polygon.
    [[nodiscard]] static bool IsPointInsideBounds(PointF p, std::span<const PointF> polygon) noexcept;

    // Angles and pens.
    [[nodiscard]] static bool IsAcuteAngle(PointF a, PointF vertex, PointF b) noexcept;
    // Degrees between the direction p1 -> arc centre and the direction p2 -> p1.
    [[nodiscard]] static double GetAngleToRadius(PointF arcCentre, PointF p1, PointF p2) noexcept;
    // False for no array, an empty one and exactly {0, 1}.
    [[nodiscard]] static bool IsCompoundLine(std::span<const float> compound) noexcept;

    // Lines and segments.
    // -1, 0 or 1: the side of p relative to the directed line a -> b (1 is right on the page).
    [[nodiscard]] static int32_t PointPositionRelativelyLine(PointF a, PointF b, PointF p) noexcept;
    [[nodiscard]] static float GetDistanceFromPointToLine(PointF p, PointF a, PointF b) noexcept;
    // Fails with an arithmetic error when start and through share X and dy is NaN.
    [[nodiscard]] static PointF GetPointOnLine(PointF start, PointF through, float distance);
    // Infinite lines; parallel lines give a2.
    [[nodiscard]] static PointF LineIntersectionPoint(PointF a1, PointF a2, PointF b1, PointF b2) noexcept;
    // Infinite lines with a distance guard: a2 when parallel or when the crossing lies beyond the
    // four points' box grown by one unit and then by half its size (outline mitres).
    [[nodiscard]] static PointF GuardedLineIntersectionPoint(PointF a1, PointF a2, PointF b1,
                                                             PointF b2) noexcept;
    // The empty point when the segments do not cross; collinear segments never cross.
    [[nodiscard]] static PointF LineSegmentIntersectionPoint(PointF a1, PointF a2, PointF b1,
                                                             PointF b2) noexcept;
    // The NaN point when the ray misses the segment.
    [[nodiscard]] static PointF GetRayToLineSegmentIntersectionPoint(PointF origin, PointF through, PointF s1,
                                                                     PointF s2) noexcept;
    // Crossings with the top, right, bottom and left edges in that order; s2 itself and (0, 0) are
    // not reported.
    [[nodiscard]] static std::vector<PointF> GetIntersectionsRectSegment(const RectangleF& r, PointF s1,
                                                                         PointF s2);

    // Bezier curves.
    [[nodiscard]] static PointF GetPointOnBezierCurve(PointF p0, PointF p1, PointF p2, PointF p3,
                                                      float t) noexcept;
    // NaN where both first derivatives vanish.
    [[nodiscard]] static double CalculateCurvature(PointF p0, PointF p1, PointF p2, PointF p3,
                                                   float t) noexcept;
    // The polyline through eleven points of the curve.
    [[nodiscard]] static double GetBezierCurveApproximateLength(PointF p0, PointF p1, PointF p2,
                                                                PointF p3) noexcept;
    [[nodiscard]] static double GetBezierCurveApproximateLength(const BezierCurve& c) noexcept {
        return GetBezierCurveApproximateLength(c[0], c[1], c[2], c[3]);
    }
    [[nodiscard]] static std::vector<PointF> GetBezierAndLineIntersection(PointF p0, PointF p1, PointF p2,
                                                                          PointF p3, PointF l1, PointF l2);
    [[nodiscard]] static bool IsBezierIntersetsRect(const RectangleF& r, const BezierCurve& curve);
    // All points on one outer side of the rectangle, at least `distance` from it; true for none.
    [[nodiscard]] static bool ArePointsFarFromRectangle(std::span<const PointF> points, const RectangleF& r,
                                                        float distance) noexcept;
    // The pieces of the curve inside the rectangle, chained along the curve. Pieces shorter than
    // one point in EMUs are dropped, and at most kMaxClipPieces pieces are examined, so a
    // non-finite or huge curve ends.
    [[nodiscard]] static std::vector<BezierCurve> GetBezierInsideRect(const RectangleF& r,
                                                                      const BezierCurve& curve);
    static constexpr int32_t kMaxClipPieces = 1 << 16;

    // The halves at t = 0.5 (de Casteljau with midpoints).
    [[nodiscard]] static std::array<BezierCurve, 2> SplitBezier(const BezierCurve& curve) noexcept;
    // Chains loose curves end to start (exact point equality), never reversing or copying one;
    // chains follow each other in the order of their first input curve.
    [[nodiscard]] static std::vector<BezierCurve> ReorderBezierCurves(std::span<const BezierCurve> curves);
};

}  // namespace Quiren::Drawing
