#include "drawing/paths/DrPathSegment.h"

#include "drawing/geometry/DrMatrix.h"
#include "drawing/geometry/GeometryUtil.h"
#include "drawing/paths/DrBezierCurveList.h"
#include "drawing/paths/DrPath.h"

namespace Quiren::Drawing {

namespace {

// (2b + a) / 3 per coordinate: a control point of a quadratic raised to cubic.
PointF GetAverage(PointF a, PointF b) noexcept {
    return {(2 * b.X + a.X) / 3, (2 * b.Y + a.Y) / 3};
}

}  // namespace

bool GeometryVisitor::VisitLine(PointF, PointF) {
    return true;
}

bool GeometryVisitor::VisitCurve(PointF, PointF, PointF, PointF) {
    return true;
}

Ref<DrPolyLineSegment> DrPolyLineSegment::Create(int32_t capacity) {
    return Ref<DrPolyLineSegment>(new DrPolyLineSegment(MakeRef<PointFList>(capacity)));
}

Ref<DrPolyLineSegment> DrPolyLineSegment::Create(PointF first, PointF second) {
    auto segment = Create(2);
    segment->points_->Add(first);
    segment->points_->Add(second);
    return segment;
}

Ref<DrPolyLineSegment> DrPolyLineSegment::FromCoordinates(std::span<const float> c) {
    auto segment = Create(static_cast<int32_t>(c.size() / 2));
    for (size_t i = 0; i + 1 < c.size(); i += 2)
        segment->points_->Add({c[i], c[i + 1]});
    return segment;
}

Ref<DrPolyLineSegment> DrPolyLineSegment::Create(Ref<PointFList> points, bool copy) {
    if (copy)
        points = MakeRef<PointFList>(points.Get());
    return Ref<DrPolyLineSegment>(new DrPolyLineSegment(std::move(points)));
}

Ref<DrPolyLineSegment> DrPolyLineSegment::Create(std::span<const PointF> points) {
    auto segment = Create(static_cast<int32_t>(points.size()));
    for (PointF p : points)
        segment->points_->Add(p);
    return segment;
}

void DrPolyLineSegment::SetOrientation(bool clockwise) {
    if (GeometryUtil::IsPolygonClockwiseOriented(points_->Span()) != clockwise)
        points_->Reverse();
}

void DrPolyLineSegment::RemoveDuplicatedPoints(bool isClosed) {
    // The decisions of removing point by point in place, made in one pass over a copy: the list
    // at any moment is `out` followed by the input from j, and point j's partner is the next
    // point, or the list's first point for the last one.
    const std::vector<PointF> in(points_->begin(), points_->end());
    const size_t n = in.size();
    std::vector<PointF> out;
    out.reserve(n);
    size_t j = 0;
    for (;;) {
        const size_t count = out.size() + (n - j);
        if (isClosed ? j >= n : (j + 1 >= n || count <= 2))
            break;
        const PointF partner = j + 1 < n ? in[j + 1] : (out.empty() ? in[j] : out[0]);
        if (!GeometryUtil::ArePointsEqual(in[j], partner))
            out.push_back(in[j]);
        ++j;
    }
    out.insert(out.end(), in.begin() + static_cast<std::ptrdiff_t>(j), in.end());
    if (out.size() == n)
        return;
    points_->Clear();
    for (PointF p : out)
        points_->Add(p);
}

bool DrPolyLineSegment::IsPointInside(PointF point) const {
    return GeometryUtil::IsPointInsideBounds(point, points_->Span());
}

void DrPolyLineSegment::Transform(const DrMatrix& matrix) {
    if (matrix.IsIdentity())
        return;
    for (int32_t i = 0; i < points_->Count(); ++i)
        points_->SetItem(i, matrix.TransformPoint(points_->Item(i)));
}

PointF DrPolyLineSegment::GetFirstPoint() const {
    return points_->Count() == 0 ? PointF{} : points_->Item(0);
}

PointF DrPolyLineSegment::GetLastPoint() const {
    return points_->Count() == 0 ? PointF{} : points_->Item(points_->Count() - 1);
}

Ref<DrPathSegmentBase> DrPolyLineSegment::Clone() const {
    return Create(points_, true);
}

bool DrPolyLineSegment::IsEqual(const DrPathSegmentBase* other) const {
    if (other == this)
        return true;
    const auto* line = dynamic_cast<const DrPolyLineSegment*>(other);
    if (line == nullptr || line->points_->Count() != points_->Count())
        return false;
    for (int32_t i = 0; i < points_->Count(); ++i) {
        if (!GeometryUtil::ArePointsEqual(points_->Item(i), line->points_->Item(i)))
            return false;
    }
    return true;
}

Ref<DrBezierSegment> DrBezierSegment::CreateQuadratic(PointF start, PointF control, PointF end) {
    auto segment = Create({}, {}, {}, {});
    segment->SetCurve(start, control, end);
    return segment;
}

Ref<DrBezierSegment> DrBezierSegment::Create(const DrBezierCurveList& curves, int32_t index) {
    auto segment = Create({}, {}, {}, {});
    segment->SetCurve(curves, index);
    return segment;
}

Ref<DrBezierSegment> DrBezierSegment::Create(const DrQuadraticBezierCurveList& curves, int32_t index) {
    auto segment = Create({}, {}, {}, {});
    segment->SetCurve(curves, index);
    return segment;
}

void DrBezierSegment::SetCurve(PointF start, PointF control, PointF end) noexcept {
    p_ = {start, GetAverage(start, control), GetAverage(end, control), end};
}

void DrBezierSegment::SetCurve(const DrBezierCurveList& curves, int32_t index) {
    SetCurve(curves.GetStartPoint(index), curves.GetControlPoint1(index), curves.GetControlPoint2(index),
             curves.GetEndPoint(index));
}

void DrBezierSegment::SetCurve(const DrQuadraticBezierCurveList& curves, int32_t index) {
    SetCurve(curves.GetStartPoint(index), curves.GetControlPoint(index), curves.GetEndPoint(index));
}

PointF DrBezierSegment::GetPointOnCurve(float t) const noexcept {
    return GeometryUtil::GetPointOnBezierCurve(p_[0], p_[1], p_[2], p_[3], t);
}

double DrBezierSegment::CalculateCurvature(float t) const noexcept {
    return GeometryUtil::CalculateCurvature(p_[0], p_[1], p_[2], p_[3], t);
}

double DrBezierSegment::GetCurveApproximateLength() const noexcept {
    return GeometryUtil::GetBezierCurveApproximateLength(p_);
}

void DrBezierSegment::Transform(const DrMatrix& matrix) {
    for (PointF& p : p_)
        p = matrix.TransformPoint(p);
}

void DrBezierSegment::ReversePointsOrder() {
    std::swap(p_[0], p_[3]);
    std::swap(p_[1], p_[2]);
}

bool DrBezierSegment::IsEqual(const DrPathSegmentBase* other) const {
    if (other == this)
        return true;
    const auto* curve = dynamic_cast<const DrBezierSegment*>(other);
    if (curve == nullptr)
        return false;
    for (size_t i : {0u, 3u, 1u, 2u}) {
        if (!GeometryUtil::ArePointsEqual(p_[i], curve->p_[i]))
            return false;
    }
    return true;
}

void DrPathFigureGeometryGuide::Lead(DrPathFigure& figure, GeometryVisitor& target) {
    DrPathFigureGeometryGuide guide(target);
    figure.Accept(guide);
}

bool DrPathFigureGeometryGuide::VisitFigureStart(DrPathFigure&) {
    lastPoint_ = {};
    figureStartPoint_ = {};
    figureStartPending_ = true;
    noPreviousPoint_ = true;
    return true;
}

bool DrPathFigureGeometryGuide::ProcessEdgePoints(PointF first, PointF last) {
    if (!noPreviousPoint_) {
        if (!target_.VisitLine(lastPoint_, first))
            return false;
    } else if (figureStartPending_) {
        figureStartPoint_ = first;
        figureStartPending_ = false;
    }
    lastPoint_ = last;
    noPreviousPoint_ = false;
    return true;
}

bool DrPathFigureGeometryGuide::VisitPolyLineSegment(DrPolyLineSegment& segment) {
    const PointFList& points = *segment.Points();
    if (points.Count() == 0)
        return true;
    if (!ProcessEdgePoints(points.Item(0), points.Item(points.Count() - 1)))
        return false;
    for (int32_t i = 1; i < points.Count(); ++i) {
        if (!target_.VisitLine(points.Item(i - 1), points.Item(i)))
            return false;
    }
    return true;
}

bool DrPathFigureGeometryGuide::VisitBezierSegment(DrBezierSegment& segment) {
    if (!ProcessEdgePoints(segment.StartPoint(), segment.EndPoint()))
        return false;
    return target_.VisitCurve(segment.StartPoint(), segment.ControlPoint1(), segment.ControlPoint2(),
                              segment.EndPoint());
}

bool DrPathFigureGeometryGuide::VisitFigureEnd(DrPathFigure& figure) {
    if (figure.IsClosed() && !figureStartPending_ && !noPreviousPoint_ && !(lastPoint_ == figureStartPoint_))
        return target_.VisitLine(lastPoint_, figureStartPoint_);
    return true;
}

}  // namespace Quiren::Drawing
