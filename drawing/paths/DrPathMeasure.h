// Measurements of paths: the tight bounding box (exact for curves, optionally widened by a
// stroke), the length of a figure, the point at a distance along a figure, and the merging of runs
// of polylines. Lengths count the connecting and closing lines of the geometric protocol; curve
// lengths are chord approximations.
#pragma once

#include <array>
#include <vector>

#include "base/drawing/RectangleF.h"
#include "drawing/paths/DrPath.h"

namespace Quiren::Drawing {

class DrBezierBoundingBoxCalculator {
public:
    // The box of the curve's extremes; four equal points give a zero-size box there.
    [[nodiscard]] static RectangleF CalculateBoundingBox(PointF p0, PointF p1, PointF p2, PointF p3) noexcept;
    [[nodiscard]] static RectangleF CalculateBoundingBox(const DrBezierSegment* segment) noexcept;
};

class DrPathBoundingBoxCalculator final : public IDrPathVisitor {
public:
    // Every partial box is inflated by `delta` on all sides.
    [[nodiscard]] static RectangleF Calculate(DrPath& path, float delta = 0);
    // A partial box grows across a dimension only where it has extent in the other.
    [[nodiscard]] static RectangleF CalculateWithDimensionalDelta(DrPath& path, float delta);
    [[nodiscard]] static RectangleF Calculate(DrPathFigure& figure);
    [[nodiscard]] static RectangleF Calculate(DrPathSegmentBase& segment);

    // IDrPathVisitor:
    bool VisitFigureStart(DrPathFigure&) override { return true; }
    bool VisitFigureEnd(DrPathFigure& figure) override;
    bool VisitPolyLineSegment(DrPolyLineSegment& segment) override;
    bool VisitBezierSegment(DrBezierSegment& segment) override;

private:
    DrPathBoundingBoxCalculator(float delta, bool dimensional) noexcept
        : delta_(delta), dimensional_(dimensional) {}
    void AdjustBoundingBox(RectangleF box);

    float delta_ = 0;
    bool dimensional_ = false;
    bool initialized_ = false;
    RectangleF bounds_;
};

class DrPathFigureMeasuringVisitor : public GeometryVisitor {
public:
    [[nodiscard]] float AccumulatedLength() const noexcept { return accumulated_; }
    [[nodiscard]] float LastElementLength() const noexcept { return last_; }

    // GeometryVisitor:
    bool VisitLine(PointF start, PointF end) override;
    bool VisitCurve(PointF start, PointF c1, PointF c2, PointF end) override;

protected:
    float accumulated_ = 0;
    float last_ = 0;
};

class DrPathFigureLengthCalculator final : public DrPathFigureMeasuringVisitor {
public:
    [[nodiscard]] static float Calculate(DrPathFigure& figure);
};

class DrPathFigurePointFinder final : public DrPathFigureMeasuringVisitor {
public:
    // (0, 0) when the figure is shorter. On a curve the fraction of its approximate length is the
    // curve parameter.
    [[nodiscard]] static PointF GetPoint(DrPathFigure& figure, float length);

    // GeometryVisitor:
    bool VisitLine(PointF start, PointF end) override;
    bool VisitCurve(PointF start, PointF c1, PointF c2, PointF end) override;

private:
    explicit DrPathFigurePointFinder(float target) noexcept : target_(target) {}

    float target_ = 0;
    bool found_ = false;
    PointF point_;
};

// Merges every run of consecutive polylines of each figure into the run's first polyline.
class DrPolyLineSegmentIntegrator final : public IDrPathVisitor {
public:
    static void Integrate(DrPath& path);

    // IDrPathVisitor:
    bool VisitFigureStart(DrPathFigure& figure) override;
    bool VisitFigureEnd(DrPathFigure& figure) override;
    bool VisitPolyLineSegment(DrPolyLineSegment& segment) override;
    bool VisitBezierSegment(DrBezierSegment& segment) override;

private:
    DrPolyLineSegmentIntegrator() noexcept = default;
    void EndRun();

    Ref<DrPolyLineSegment> current_;
    std::vector<const DrPathSegmentBase*> merged_;
};

// Every crossing of a path's geometry with a straight segment, in traversal order.
class DrPathIntersectionFinder final : public GeometryVisitor {
public:
    [[nodiscard]] static std::vector<PointF> GetIntersection(DrPath& path, PointF lineStart, PointF lineEnd);

    // GeometryVisitor:
    bool VisitLine(PointF start, PointF end) override;
    bool VisitCurve(PointF start, PointF c1, PointF c2, PointF end) override;

private:
    DrPathIntersectionFinder(PointF lineStart, PointF lineEnd) noexcept
        : lineStart_(lineStart), lineEnd_(lineEnd) {}

    PointF lineStart_;
    PointF lineEnd_;
    std::vector<PointF> intersections_;
};

}  // namespace Quiren::Drawing
