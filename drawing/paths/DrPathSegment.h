// Segments of a path figure: a polyline (`DrPolyLineSegment`) or one cubic Bezier curve
// (`DrBezierSegment`), the two traversal protocols (the structural `IDrPathVisitor` and the
// geometric `GeometryVisitor`) and the guide that turns a figure into geometric calls, with the
// connecting lines between segments and the closing line made explicit. Points are single
// precision; empty segments report the point (0, 0).
#pragma once

#include <span>

#include "base/collections/TypedList.h"
#include "base/core/Object.h"
#include "base/drawing/PointF.h"

namespace Quiren::Drawing {

class DrMatrix;
class DrPathFigure;
class DrPolyLineSegment;
class DrBezierSegment;
class DrBezierCurveList;
class DrQuadraticBezierCurveList;
using Collections::PointFList;

class IDrPathVisitor {
public:
    virtual ~IDrPathVisitor() = default;
    // False skips the whole figure.
    virtual bool VisitFigureStart(DrPathFigure& figure) = 0;
    // Called only when every segment visit returned true; the result is ignored.
    virtual bool VisitFigureEnd(DrPathFigure& figure) = 0;
    // False stops the figure.
    virtual bool VisitPolyLineSegment(DrPolyLineSegment& segment) = 0;
    virtual bool VisitBezierSegment(DrBezierSegment& segment) = 0;
};

class GeometryVisitor {
public:
    virtual ~GeometryVisitor() = default;
    // False stops the current figure.
    virtual bool VisitLine(PointF start, PointF end);
    virtual bool VisitCurve(PointF start, PointF controlPoint1, PointF controlPoint2, PointF end);
};

class DrPathSegmentBase : public Object {
public:
    virtual bool Accept(IDrPathVisitor& visitor) = 0;
    virtual void Transform(const DrMatrix& matrix) = 0;
    [[nodiscard]] virtual PointF GetFirstPoint() const = 0;
    [[nodiscard]] virtual PointF GetLastPoint() const = 0;
    virtual void ReversePointsOrder() = 0;
    [[nodiscard]] virtual Ref<DrPathSegmentBase> Clone() const = 0;
    // Geometric equality within the point tolerance.
    [[nodiscard]] virtual bool IsEqual(const DrPathSegmentBase* other) const = 0;
};

class DrPolyLineSegment final : public DrPathSegmentBase {
public:
    [[nodiscard]] static Ref<DrPolyLineSegment> Create(int32_t capacity = 0);
    [[nodiscard]] static Ref<DrPolyLineSegment> Create(PointF first, PointF second);
    // Pairs of coordinates; a trailing odd value is ignored.
    [[nodiscard]] static Ref<DrPolyLineSegment> FromCoordinates(std::span<const float> coordinates);
    // A copy of the points, or (copy false) the caller's list itself, shared.
    [[nodiscard]] static Ref<DrPolyLineSegment> Create(Ref<PointFList> points, bool copy);
    [[nodiscard]] static Ref<DrPolyLineSegment> Create(std::span<const PointF> points);

    [[nodiscard]] const Ref<PointFList>& Points() const noexcept { return points_; }
    // Reverses the points when their orientation differs from the requested one.
    void SetOrientation(bool clockwise);
    // One pass: of two equal neighbours (within 0.001) the earlier is removed. Closed: the last
    // point is compared with the first and all may go; open: at least two points stay.
    void RemoveDuplicatedPoints(bool isClosed);
    [[nodiscard]] bool IsPointInside(PointF point) const;

    // DrPathSegmentBase:
    bool Accept(IDrPathVisitor& visitor) override { return visitor.VisitPolyLineSegment(*this); }
    void Transform(const DrMatrix& matrix) override;
    [[nodiscard]] PointF GetFirstPoint() const override;
    [[nodiscard]] PointF GetLastPoint() const override;
    void ReversePointsOrder() override { points_->Reverse(); }
    [[nodiscard]] Ref<DrPathSegmentBase> Clone() const override;
    [[nodiscard]] bool IsEqual(const DrPathSegmentBase* other) const override;

private:
    explicit DrPolyLineSegment(Ref<PointFList> points) noexcept : points_(std::move(points)) {}

    Ref<PointFList> points_;
};

class DrBezierSegment final : public DrPathSegmentBase {
public:
    [[nodiscard]] static Ref<DrBezierSegment> Create(PointF start, PointF c1, PointF c2, PointF end) {
        return Ref<DrBezierSegment>(new DrBezierSegment(start, c1, c2, end));
    }
    // A quadratic curve raised to cubic.
    [[nodiscard]] static Ref<DrBezierSegment> CreateQuadratic(PointF start, PointF control, PointF end);
    [[nodiscard]] static Ref<DrBezierSegment> Create(const DrBezierCurveList& curves, int32_t index);
    [[nodiscard]] static Ref<DrBezierSegment> Create(const DrQuadraticBezierCurveList& curves, int32_t index);

    [[nodiscard]] PointF StartPoint() const noexcept { return p_[0]; }
    [[nodiscard]] PointF ControlPoint1() const noexcept { return p_[1]; }
    [[nodiscard]] PointF ControlPoint2() const noexcept { return p_[2]; }
    [[nodiscard]] PointF EndPoint() const noexcept { return p_[3]; }
    void SetStartPoint(PointF p) noexcept { p_[0] = p; }
    void SetControlPoint1(PointF p) noexcept { p_[1] = p; }
    void SetControlPoint2(PointF p) noexcept { p_[2] = p; }
    void SetEndPoint(PointF p) noexcept { p_[3] = p; }
    void SetCurve(PointF start, PointF c1, PointF c2, PointF end) noexcept { p_ = {start, c1, c2, end}; }
    // A quadratic curve raised to cubic.
    void SetCurve(PointF start, PointF control, PointF end) noexcept;
    void SetCurve(const DrBezierCurveList& curves, int32_t index);
    void SetCurve(const DrQuadraticBezierCurveList& curves, int32_t index);
    [[nodiscard]] const std::array<PointF, 4>& Points() const noexcept { return p_; }

    [[nodiscard]] PointF GetPointOnCurve(float t) const noexcept;
    [[nodiscard]] double CalculateCurvature(float t) const noexcept;
    [[nodiscard]] double GetCurveApproximateLength() const noexcept;

    // DrPathSegmentBase:
    bool Accept(IDrPathVisitor& visitor) override { return visitor.VisitBezierSegment(*this); }
    void Transform(const DrMatrix& matrix) override;
    [[nodiscard]] PointF GetFirstPoint() const override { return p_[0]; }
    [[nodiscard]] PointF GetLastPoint() const override { return p_[3]; }
    void ReversePointsOrder() override;
    [[nodiscard]] Ref<DrPathSegmentBase> Clone() const override { return Create(p_[0], p_[1], p_[2], p_[3]); }
    [[nodiscard]] bool IsEqual(const DrPathSegmentBase* other) const override;

private:
    DrBezierSegment(PointF start, PointF c1, PointF c2, PointF end) noexcept : p_{start, c1, c2, end} {}

    std::array<PointF, 4> p_;
};

// Drives a GeometryVisitor over one figure: lines and curves, the connecting line before every
// segment after the first (zero-length when they touch) and, for a closed figure, the closing
// line unless the last point equals the first exactly.
class DrPathFigureGeometryGuide final : public IDrPathVisitor {
public:
    static void Lead(DrPathFigure& figure, GeometryVisitor& target);

    // IDrPathVisitor:
    bool VisitFigureStart(DrPathFigure& figure) override;
    bool VisitFigureEnd(DrPathFigure& figure) override;
    bool VisitPolyLineSegment(DrPolyLineSegment& segment) override;
    bool VisitBezierSegment(DrBezierSegment& segment) override;

private:
    explicit DrPathFigureGeometryGuide(GeometryVisitor& target) noexcept : target_(target) {}
    bool ProcessEdgePoints(PointF first, PointF last);

    GeometryVisitor& target_;  // Not owned; outlives the guide.
    bool figureStartPending_ = true;
    bool noPreviousPoint_ = true;
    PointF lastPoint_;
    PointF figureStartPoint_;
};

}  // namespace Quiren::Drawing
