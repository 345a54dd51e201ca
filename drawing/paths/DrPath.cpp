#include "drawing/paths/DrPath.h"

#include "drawing/geometry/DrMatrix.h"
#include "drawing/paths/DrArc.h"
#include "drawing/paths/DrBezierCurveList.h"

namespace Quiren::Drawing {

Ref<DrPathFigure> DrPathFigure::Create(int32_t capacity) {
    Ref<DrPathFigure> figure(new DrPathFigure());
    if (capacity > 0)
        figure->segments_.reserve(static_cast<size_t>(capacity));
    return figure;
}

Ref<DrPathFigure> DrPathFigure::FromPolyLine(Ref<PointFList> points, bool copy, bool isClosed) {
    auto figure = Create(1);
    figure->isClosed_ = isClosed;
    figure->AddPolyLine(std::move(points), copy);
    return figure;
}

Ref<DrPathFigure> DrPathFigure::FromPolyLine(std::span<const PointF> points, bool isClosed) {
    auto figure = Create(1);
    figure->isClosed_ = isClosed;
    figure->AddPolyLine(points);
    return figure;
}

Ref<DrPathFigure> DrPathFigure::FromLine(PointF start, PointF end) {
    auto figure = Create(1);
    figure->AddLine(start, end);
    return figure;
}

Ref<DrPathFigure> DrPathFigure::FromRectangle(const RectangleF& rect) {
    auto figure = Create(1);
    figure->isClosed_ = true;
    figure->AddRectangle(rect);
    return figure;
}

Ref<DrPathFigure> DrPathFigure::FromPolyBezier(std::span<const PointF> points) {
    auto figure = Create();
    figure->AddPolyBezier(points);
    return figure;
}

void DrPathFigure::AddPolyLine(Ref<PointFList> points, bool copy) {
    segments_.push_back(DrPolyLineSegment::Create(std::move(points), copy));
}

void DrPathFigure::AddPolyLine(std::span<const PointF> points) {
    segments_.push_back(DrPolyLineSegment::Create(points));
}

void DrPathFigure::AddLine(PointF start, PointF end) {
    segments_.push_back(DrPolyLineSegment::Create(start, end));
}

void DrPathFigure::AddRectangle(const RectangleF& r) {
    const PointF corners[] = {{r.X, r.Y}, {r.Right(), r.Y}, {r.Right(), r.Bottom()}, {r.X, r.Bottom()}};
    AddPolyLine(corners);
}

void DrPathFigure::AddPolyBezier(std::span<const PointF> p) {
    for (size_t i = 0; i + 3 < p.size(); i += 3)
        segments_.push_back(DrBezierSegment::Create(p[i], p[i + 1], p[i + 2], p[i + 3]));
}

void DrPathFigure::AddArc(const DrArc& arc) {
    auto curves = arc.ToBezierCurves();
    for (int32_t i = 0; i < curves->Count(); ++i)
        segments_.push_back(DrBezierSegment::Create(*curves, i));
}

void DrPathFigure::AddFigureSegments(const DrPathFigure& other) {
    const size_t count = other.segments_.size();
    for (size_t i = 0; i < count; ++i)
        segments_.push_back(other.segments_[i]->Clone());
}

void DrPathFigure::Accept(IDrPathVisitor& visitor) {
    if (!visitor.VisitFigureStart(*this))
        return;
    // A visitor may change the list (the polyline merger removes segments at the end), so hold
    // each segment while it is visited.
    for (size_t i = 0; i < segments_.size(); ++i) {
        Ref<DrPathSegmentBase> segment = segments_[i];
        if (!segment->Accept(visitor))
            return;
    }
    (void)visitor.VisitFigureEnd(*this);
}

void DrPathFigure::Transform(const DrMatrix& matrix) {
    for (const auto& segment : segments_)
        segment->Transform(matrix);
}

PointF DrPathFigure::GetFirstPoint() const {
    return segments_.empty() ? PointF{} : segments_.front()->GetFirstPoint();
}

PointF DrPathFigure::GetLastPoint() const {
    return segments_.empty() ? PointF{} : segments_.back()->GetLastPoint();
}

Ref<DrPathFigure> DrPathFigure::Clone() const {
    auto copy = Create(Count());
    copy->isClosed_ = isClosed_;
    for (const auto& segment : segments_)
        copy->segments_.push_back(segment->Clone());
    return copy;
}

Ref<DrPath> DrPath::Create(int32_t capacity) {
    Ref<DrPath> path(new DrPath());
    if (capacity > 0)
        path->figures_.reserve(static_cast<size_t>(capacity));
    return path;
}

Ref<DrPath> DrPath::FromPolyLine(std::span<const PointF> points, bool isClosed) {
    auto path = Create(1);
    path->AddFigure(DrPathFigure::FromPolyLine(points, isClosed));
    return path;
}

Ref<DrPath> DrPath::FromPolyLine(Ref<PointFList> points, bool copy, bool isClosed) {
    auto path = Create(1);
    path->AddFigure(DrPathFigure::FromPolyLine(std::move(points), copy, isClosed));
    return path;
}

Ref<DrPath> DrPath::FromLine(PointF start, PointF end) {
    auto path = Create(1);
    path->AddFigure(DrPathFigure::FromLine(start, end));
    return path;
}

Ref<DrPath> DrPath::FromRectangle(const RectangleF& rect) {
    auto path = Create(1);
    path->AddFigure(DrPathFigure::FromRectangle(rect));
    return path;
}

void DrPath::Transform(const DrMatrix* matrix) {
    if (DrMatrix::IsNullOrIdentity(matrix))
        return;
    for (const auto& figure : figures_)
        figure->Transform(*matrix);
}

Ref<DrPath> DrPath::Clone() const {
    auto copy = Create(Count());
    copy->fillMode_ = fillMode_;
    for (const auto& figure : figures_)
        copy->figures_.push_back(figure->Clone());
    return copy;
}

void DrPath::Accept(IDrPathVisitor& visitor) {
    for (size_t i = 0; i < figures_.size(); ++i) {
        Ref<DrPathFigure> figure = figures_[i];
        figure->Accept(visitor);
    }
}

}  // namespace Quiren::Drawing
