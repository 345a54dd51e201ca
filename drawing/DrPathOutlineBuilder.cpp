#include "drawing/DrPathOutlineBuilder.h"

#include <cmath>

#include "drawing/DrPen.h"
#include "drawing/geometry/GeometryUtil.h"

namespace Quiren::Drawing {

namespace {

struct OffsetLine {
    PointF start;
    PointF end;
};

OffsetLine GetParalel(PointF s, PointF e, float d) noexcept {
    const double theta = std::atan2(s.Y - e.Y, s.X - e.X);
    const auto sin = static_cast<float>(std::sin(theta)), cos = static_cast<float>(std::cos(theta));
    return {{s.X + sin * d, s.Y - cos * d}, {e.X + sin * d, e.Y - cos * d}};
}

std::array<PointF, 2> GetPoints(PointF p, PointF c, PointF q, float h) noexcept {
    const OffsetLine l1a = GetParalel(p, c, h), l2a = GetParalel(c, q, h);
    const OffsetLine l1b = GetParalel(p, c, -h), l2b = GetParalel(c, q, -h);
    if (p == c)
        return {l2a.start, l2b.start};
    if (c == q)
        return {l1a.end, l1b.end};
    return {GeometryUtil::GuardedLineIntersectionPoint(l1a.start, l1a.end, l2a.start, l2a.end),
            GeometryUtil::GuardedLineIntersectionPoint(l1b.start, l1b.end, l2b.start, l2b.end)};
}

}  // namespace

DrPathOutlineBuilder::DrPathOutlineBuilder(float width) : outline_(DrPath::Create()), width_(width) {}

Ref<DrPath> DrPathOutlineBuilder::Build(const Ref<DrPath>& path, const DrPen* pen) {
    if (pen == nullptr)
        return path;
    DrPathOutlineBuilder builder(pen->Width());
    path->Accept(builder);
    return builder.outline_;
}

PointF DrPathOutlineBuilder::LineIntersectionPoint(PointF a1, PointF a2, PointF b1, PointF b2) noexcept {
    return GeometryUtil::GuardedLineIntersectionPoint(a1, a2, b1, b2);
}

bool DrPathOutlineBuilder::VisitFigureStart(DrPathFigure& figure) {
    source_ = &figure;
    segmentIndex_ = 0;
    sideA_ = DrPathFigure::Create();
    sideB_ = DrPathFigure::Create();
    return true;
}

PointF DrPathOutlineBuilder::GetPrevPoint(const DrPathSegmentBase& segment) const {
    const auto& segments = source_->Segments();
    if (segmentIndex_ > 0)
        return segments[segmentIndex_ - 1]->GetLastPoint();
    return source_->IsClosed() ? segments.back()->GetLastPoint() : segment.GetFirstPoint();
}

PointF DrPathOutlineBuilder::GetNextPoint(const DrPathSegmentBase& segment) const {
    const auto& segments = source_->Segments();
    if (segmentIndex_ + 1 < segments.size())
        return segments[segmentIndex_ + 1]->GetFirstPoint();
    return source_->IsClosed() ? segments.front()->GetFirstPoint() : segment.GetLastPoint();
}

void DrPathOutlineBuilder::GetOutlineSegmentPoints(const DrPathSegmentBase& segment,
                                                   std::span<const PointF> points, std::vector<PointF>& a,
                                                   std::vector<PointF>& b) const {
    const size_t n = points.size();
    a.resize(n);
    b.resize(n);
    const float h = width_ * 0.5f;
    const bool closed = source_->IsClosed();
    for (size_t i = 0; i < n; ++i) {
        const PointF p = i == 0 ? GetPrevPoint(segment) : points[i - 1];
        const PointF q = i + 1 < n ? points[i + 1] : GetNextPoint(segment);
        const auto offsets = GetPoints(p, points[i], q, h);
        a[i] = offsets[0];
        b[closed ? i : n - 1 - i] = offsets[1];
    }
}

void DrPathOutlineBuilder::AddSegments(Ref<DrPathSegmentBase> a, Ref<DrPathSegmentBase> b) {
    sideA_->AddSegment(std::move(a));
    auto& sideB = sideB_->Segments();
    if (source_->IsClosed())
        sideB.push_back(std::move(b));
    else
        sideB.insert(sideB.begin(), std::move(b));
    ++segmentIndex_;
}

bool DrPathOutlineBuilder::VisitPolyLineSegment(DrPolyLineSegment& segment) {
    std::vector<PointF> a, b;
    GetOutlineSegmentPoints(segment, segment.Points()->Span(), a, b);
    AddSegments(DrPolyLineSegment::Create(a), DrPolyLineSegment::Create(b));
    return true;
}

bool DrPathOutlineBuilder::VisitBezierSegment(DrBezierSegment& segment) {
    std::vector<PointF> a, b;
    GetOutlineSegmentPoints(segment, segment.Points(), a, b);
    AddSegments(DrBezierSegment::Create(a[0], a[1], a[2], a[3]),
                DrBezierSegment::Create(b[0], b[1], b[2], b[3]));
    return true;
}

bool DrPathOutlineBuilder::VisitFigureEnd(DrPathFigure& figure) {
    if (figure.IsClosed()) {
        sideA_->SetIsClosed(true);
        sideB_->SetIsClosed(true);
        outline_->AddFigure(sideA_);
        outline_->AddFigure(sideB_);
        return true;
    }
    sideA_->AddFigureSegments(*sideB_);
    sideA_->SetIsClosed(true);
    outline_->AddFigure(sideA_);
    return true;
}

}  // namespace Quiren::Drawing
