// An infinite straight line y = K·x + B (for a vertical line B is its x position and K is 0), and
// `DrLineSegment`, a line with two end points. Single precision; tolerances are those of
// GeometryUtil. Degenerate input gives infinite or NaN results rather than errors. Operations that
// derive a line return a new object. Out-parameters are written only when the operation says so.
#pragma once

#include "base/core/Object.h"
#include "base/drawing/PointF.h"

namespace Quiren::Drawing {

class DrLine : public Object {
public:
    // K = 0, B = 0, not vertical.
    [[nodiscard]] static Ref<DrLine> Create() { return Ref<DrLine>(new DrLine()); }
    // Vertical when the two X agree within the float tolerance.
    [[nodiscard]] static Ref<DrLine> Create(PointF p1, PointF p2) { return Ref<DrLine>(new DrLine(p1, p2)); }
    // Horizontal through p when `horizontal`, otherwise vertical through p.
    [[nodiscard]] static Ref<DrLine> GetLineFromPoint(PointF p, bool horizontal);

    [[nodiscard]] float K() const noexcept { return k_; }
    void SetK(float value) noexcept { k_ = value; }
    [[nodiscard]] float B() const noexcept { return b_; }
    void SetB(float value) noexcept { b_ = value; }
    [[nodiscard]] bool IsParallelToY() const noexcept { return vertical_; }

    [[nodiscard]] float GetY(float x) const noexcept { return vertical_ ? b_ : k_ * x + b_; }
    // Greater y (below on the page), or greater x for a vertical line.
    [[nodiscard]] bool IsPointAbove(PointF p) const noexcept;
    [[nodiscard]] bool IsPointOnLine(PointF p) const noexcept;
    // Parallel at a perpendicular distance, towards greater B for a positive distance.
    [[nodiscard]] Ref<DrLine> GetParallelLineOnDistance(float distance) const;
    [[nodiscard]] Ref<DrLine> GetParallelLine(PointF p) const;
    // Null when `checkOnLine` is set and p is not on this line.
    [[nodiscard]] Ref<DrLine> GetPerpendicularLine(PointF p, bool checkOnLine = false) const;
    // The point `distance` from p along the line; false (point untouched) when `checkOnLine` is set
    // and p is off the line.
    bool GetPointDiffFromCurrent(PointF p, float distance, PointF& point, bool checkOnLine = false) const;

    [[nodiscard]] static bool AreLinesParallel(const DrLine& a, const DrLine& b) noexcept;
    // False when `checkParallel` is set and the lines are parallel; otherwise writes the point.
    static bool GetIntersectionPoint(const DrLine& a, const DrLine& b, PointF& point,
                                     bool checkParallel = false);
    // Parallel only when both are vertical or neither is and their slopes are exactly equal.
    static bool GetIntersectionPointNoTolerance(const DrLine& a, const DrLine& b, PointF& point);

protected:
    DrLine() noexcept = default;
    DrLine(PointF p1, PointF p2) noexcept;

private:
    float k_ = 0;
    float b_ = 0;
    bool vertical_ = false;
};

class DrLineSegment final : public DrLine {
public:
    [[nodiscard]] static Ref<DrLineSegment> Create(PointF start, PointF end) {
        return Ref<DrLineSegment>(new DrLineSegment(start, end));
    }

    [[nodiscard]] PointF StartPoint() const noexcept { return start_; }
    [[nodiscard]] PointF EndPoint() const noexcept { return end_; }
    // Computed on first use and cached.
    [[nodiscard]] float Length() const noexcept;
    [[nodiscard]] bool IsPointOnSegment(PointF p) const noexcept;
    // The empty point for a negative distance or one beyond the length.
    [[nodiscard]] PointF GetPointFromStart(float distance) const;

    // True only when the lines meet at a point on both segments.
    static bool GetIntersectionPoint(const DrLineSegment& a, const DrLineSegment& b, PointF& point,
                                     bool checkParallel);
    static bool GetIntersectionPointNoTolerance(const DrLineSegment& a, const DrLineSegment& b,
                                                PointF& point);
    [[nodiscard]] static bool DoIntersect(const DrLineSegment& a, const DrLineSegment& b);

private:
    DrLineSegment(PointF start, PointF end) noexcept : DrLine(start, end), start_(start), end_(end) {}

    PointF start_;
    PointF end_;
    mutable float length_ = -1;
};

}  // namespace Quiren::Drawing
