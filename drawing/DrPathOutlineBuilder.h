// The area a pen of a given width covers along a path, as a fillable even-odd path: every vertex
// (and every point of a curve's control polygon) offset to both sides by half the width, mitres at
// interior vertices with a distance guard, straight cuts at segment boundaries and square ends.
// Caps, dashes, compound lines and alignment are not considered.
#pragma once

#include <vector>

#include "drawing/paths/DrPath.h"

namespace Quiren::Drawing {

class DrPen;

class DrPathOutlineBuilder final : public IDrPathVisitor {
public:
    // The path itself when there is no pen. A closed figure gives two closed contours, an open one
    // a single contour out along one side and back along the other.
    [[nodiscard]] static Ref<DrPath> Build(const Ref<DrPath>& path, const DrPen* pen);
    // The line intersection with the distance guard used for mitres.
    [[nodiscard]] static PointF LineIntersectionPoint(PointF a1, PointF a2, PointF b1, PointF b2) noexcept;

    // IDrPathVisitor:
    bool VisitFigureStart(DrPathFigure& figure) override;
    bool VisitFigureEnd(DrPathFigure& figure) override;
    bool VisitPolyLineSegment(DrPolyLineSegment& segment) override;
    bool VisitBezierSegment(DrBezierSegment& segment) override;

private:
    explicit DrPathOutlineBuilder(float width);
    // The offsets of one segment's points on both sides.
    void GetOutlineSegmentPoints(const DrPathSegmentBase& segment, std::span<const PointF> points,
                                 std::vector<PointF>& a, std::vector<PointF>& b) const;
    [[nodiscard]] PointF GetPrevPoint(const DrPathSegmentBase& segment) const;
    [[nodiscard]] PointF GetNextPoint(const DrPathSegmentBase& segment) const;
    void AddSegments(Ref<DrPathSegmentBase> a, Ref<DrPathSegmentBase> b);

    Ref<DrPath> outline_;
    Ref<DrPathFigure> sideA_;
    Ref<DrPathFigure> sideB_;
    DrPathFigure* source_ = nullptr;  // Not owned: the figure being visited.
    size_t segmentIndex_ = 0;
    float width_ = 0;
};

}  // namespace Quiren::Drawing
