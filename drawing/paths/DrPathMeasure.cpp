#include "drawing/paths/DrPathMeasure.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "drawing/geometry/GeometryUtil.h"

namespace Quiren::Drawing {

namespace {

RectangleF Union(const RectangleF& a, const RectangleF& b) noexcept {
    return RectangleF::FromLTRB(std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.Right(), b.Right()),
                                std::max(a.Bottom(), b.Bottom()));
}

// At most two roots per coordinate.
struct Roots {
    std::array<double, 4> values{};
    size_t count = 0;
};

// The roots in [0, 1] of the derivative of one coordinate of a cubic.
void AddCriticalParameters(double a, double b, double c, double d, Roots& roots) {
    const double qa = 3 * d - 9 * c + 9 * b - 3 * a, qb = 6 * c - 12 * b + 6 * a, qc = 3 * b - 3 * a;
    auto add = [&](double t) {
        if (t >= 0 && t <= 1)
            roots.values[roots.count++] = t;
    };
    const double disc = qb * qb - 4 * qa * qc;
    if (disc < 0)
        return;
    if (qa != 0) {
        if (disc != 0) {
            add((std::sqrt(disc) - qb) / (2 * qa));
            add((-std::sqrt(disc) - qb) / (2 * qa));
        } else {
            add(-qb / (2 * qa));
        }
    } else if (qb != 0) {
        add(-qc / qb);
    }
}

double ValueOnSpline(double a, double b, double c, double d, double t) noexcept {
    return (3 * b - 3 * a) * t + (3 * c - 6 * b + 3 * a) * t * t + (d - 3 * c + 3 * b - a) * t * t * t + a;
}

}  // namespace

RectangleF DrBezierBoundingBoxCalculator::CalculateBoundingBox(PointF p0, PointF p1, PointF p2,
                                                               PointF p3) noexcept {
    if (p1 == p0 && p2 == p0 && p3 == p0)
        return {p0.X, p0.Y, 0, 0};
    Roots roots;
    AddCriticalParameters(p0.X, p1.X, p2.X, p3.X, roots);
    AddCriticalParameters(p0.Y, p1.Y, p2.Y, p3.Y, roots);
    float minX = std::numeric_limits<float>::max(), minY = minX;
    float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
    auto take = [&](float x, float y) {
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
    };
    take(p0.X, p0.Y);
    take(p3.X, p3.Y);
    for (size_t i = 0; i < roots.count; ++i) {
        const double t = roots.values[i];
        take(static_cast<float>(ValueOnSpline(p0.X, p1.X, p2.X, p3.X, t)),
             static_cast<float>(ValueOnSpline(p0.Y, p1.Y, p2.Y, p3.Y, t)));
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

RectangleF DrBezierBoundingBoxCalculator::CalculateBoundingBox(const DrBezierSegment* s) noexcept {
    if (s == nullptr)
        return {};
    return CalculateBoundingBox(s->StartPoint(), s->ControlPoint1(), s->ControlPoint2(), s->EndPoint());
}

RectangleF DrPathBoundingBoxCalculator::Calculate(DrPath& path, float delta) {
    DrPathBoundingBoxCalculator calculator(delta, false);
    path.Accept(calculator);
    return calculator.bounds_;
}

RectangleF DrPathBoundingBoxCalculator::CalculateWithDimensionalDelta(DrPath& path, float delta) {
    DrPathBoundingBoxCalculator calculator(delta, true);
    path.Accept(calculator);
    return calculator.bounds_;
}

RectangleF DrPathBoundingBoxCalculator::Calculate(DrPathFigure& figure) {
    DrPathBoundingBoxCalculator calculator(0, false);
    figure.Accept(calculator);
    return calculator.bounds_;
}

RectangleF DrPathBoundingBoxCalculator::Calculate(DrPathSegmentBase& segment) {
    DrPathBoundingBoxCalculator calculator(0, false);
    segment.Accept(calculator);
    return calculator.bounds_;
}

void DrPathBoundingBoxCalculator::AdjustBoundingBox(RectangleF box) {
    const float dx = dimensional_ ? (box.Height != 0 ? delta_ : 0) : delta_;
    const float dy = dimensional_ ? (box.Width != 0 ? delta_ : 0) : delta_;
    box = {box.X - dx, box.Y - dy, box.Width + 2 * dx, box.Height + 2 * dy};
    if (!initialized_ || bounds_ == RectangleF{}) {
        bounds_ = box;
        initialized_ = true;
        return;
    }
    if (!(box == RectangleF{}))
        bounds_ = Union(bounds_, box);
}

bool DrPathBoundingBoxCalculator::VisitFigureEnd(DrPathFigure& figure) {
    if (figure.IsClosed() && figure.Count() > 0) {
        const PointF ends[] = {figure.GetLastPoint(), figure.GetFirstPoint()};
        AdjustBoundingBox(GeometryUtil::GetBounds(ends));
    }
    return true;
}

bool DrPathBoundingBoxCalculator::VisitPolyLineSegment(DrPolyLineSegment& segment) {
    AdjustBoundingBox(GeometryUtil::GetBounds(segment.Points()->Span()));
    return true;
}

bool DrPathBoundingBoxCalculator::VisitBezierSegment(DrBezierSegment& segment) {
    AdjustBoundingBox(DrBezierBoundingBoxCalculator::CalculateBoundingBox(&segment));
    return true;
}

bool DrPathFigureMeasuringVisitor::VisitLine(PointF start, PointF end) {
    last_ = GeometryUtil::GetDistanceBetweenPoints(start, end);
    accumulated_ += last_;
    return true;
}

bool DrPathFigureMeasuringVisitor::VisitCurve(PointF start, PointF c1, PointF c2, PointF end) {
    last_ = static_cast<float>(GeometryUtil::GetBezierCurveApproximateLength(start, c1, c2, end));
    accumulated_ += last_;
    return true;
}

float DrPathFigureLengthCalculator::Calculate(DrPathFigure& figure) {
    DrPathFigureLengthCalculator calculator;
    DrPathFigureGeometryGuide::Lead(figure, calculator);
    return calculator.AccumulatedLength();
}

PointF DrPathFigurePointFinder::GetPoint(DrPathFigure& figure, float length) {
    DrPathFigurePointFinder finder(length);
    DrPathFigureGeometryGuide::Lead(figure, finder);
    return finder.point_;
}

bool DrPathFigurePointFinder::VisitLine(PointF start, PointF end) {
    DrPathFigureMeasuringVisitor::VisitLine(start, end);
    if (accumulated_ < target_)
        return true;
    point_ = GeometryUtil::GetPointOnLine(start, end, last_ - (accumulated_ - target_));
    found_ = true;
    return false;
}

bool DrPathFigurePointFinder::VisitCurve(PointF start, PointF c1, PointF c2, PointF end) {
    DrPathFigureMeasuringVisitor::VisitCurve(start, c1, c2, end);
    if (accumulated_ < target_)
        return true;
    const float t = (last_ - (accumulated_ - target_)) / last_;
    point_ = GeometryUtil::GetPointOnBezierCurve(start, c1, c2, end, t);
    found_ = true;
    return false;
}

void DrPolyLineSegmentIntegrator::Integrate(DrPath& path) {
    DrPolyLineSegmentIntegrator integrator;
    path.Accept(integrator);
}

bool DrPolyLineSegmentIntegrator::VisitFigureStart(DrPathFigure&) {
    current_ = nullptr;
    merged_.clear();
    return true;
}

void DrPolyLineSegmentIntegrator::EndRun() {
    if (!current_)
        return;
    current_->RemoveDuplicatedPoints(false);
    current_ = nullptr;
}

bool DrPolyLineSegmentIntegrator::VisitPolyLineSegment(DrPolyLineSegment& segment) {
    if (segment.Points()->Count() == 0)
        return true;
    if (!current_) {
        current_ = Ref<DrPolyLineSegment>(&segment);
        return true;
    }
    current_->Points()->AddRange(segment.Points().Get());
    merged_.push_back(&segment);
    return true;
}

bool DrPolyLineSegmentIntegrator::VisitBezierSegment(DrBezierSegment&) {
    EndRun();
    return true;
}

bool DrPolyLineSegmentIntegrator::VisitFigureEnd(DrPathFigure& figure) {
    EndRun();
    if (merged_.empty())
        return true;
    // One pass over the segment list, whatever the number of merged polylines.
    std::sort(merged_.begin(), merged_.end());
    auto& segments = figure.Segments();
    std::erase_if(segments, [&](const Ref<DrPathSegmentBase>& s) {
        return std::binary_search(merged_.begin(), merged_.end(),
                                  static_cast<const DrPathSegmentBase*>(s.Get()));
    });
    merged_.clear();
    return true;
}

std::vector<PointF> DrPathIntersectionFinder::GetIntersection(DrPath& path, PointF lineStart,
                                                              PointF lineEnd) {
    DrPathIntersectionFinder finder(lineStart, lineEnd);
    for (size_t i = 0; i < path.Figures().size(); ++i) {
        Ref<DrPathFigure> figure = path.Figures()[i];
        DrPathFigureGeometryGuide::Lead(*figure, finder);
    }
    return std::move(finder.intersections_);
}

bool DrPathIntersectionFinder::VisitLine(PointF start, PointF end) {
    const PointF x = GeometryUtil::LineSegmentIntersectionPoint(start, end, lineStart_, lineEnd_);
    if (!x.IsEmpty())
        intersections_.push_back(x);
    return true;
}

bool DrPathIntersectionFinder::VisitCurve(PointF start, PointF c1, PointF c2, PointF end) {
    const auto points = GeometryUtil::GetBezierAndLineIntersection(start, c1, c2, end, lineStart_, lineEnd_);
    intersections_.insert(intersections_.end(), points.begin(), points.end());
    return true;
}

}  // namespace Quiren::Drawing
