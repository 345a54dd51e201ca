#include "drawing/geometry/DrLine.h"

#include <cmath>

#include "drawing/geometry/GeometryUtil.h"

namespace Quiren::Drawing {

DrLine::DrLine(PointF p1, PointF p2) noexcept {
    if (GeometryUtil::AreFloatsEqual(p1.X, p2.X)) {
        vertical_ = true;
        b_ = p1.X;
        return;
    }
    k_ = (p1.Y - p2.Y) / (p1.X - p2.X);
    b_ = p1.Y - k_ * p1.X;
}

Ref<DrLine> DrLine::GetLineFromPoint(PointF p, bool horizontal) {
    return horizontal ? Create(p, {p.X + 1, p.Y}) : Create(p, {p.X, p.Y + 1});
}

bool DrLine::IsPointAbove(PointF p) const noexcept {
    return vertical_ ? b_ < p.X : GetY(p.X) < p.Y;
}

bool DrLine::IsPointOnLine(PointF p) const noexcept {
    return vertical_ ? GeometryUtil::AreFloatsEqual(p.X, b_) : std::fabs(p.Y - GetY(p.X)) < 0.01f;
}

Ref<DrLine> DrLine::GetParallelLineOnDistance(float distance) const {
    Ref<DrLine> line(new DrLine());
    line->k_ = k_;
    line->vertical_ = vertical_;
    line->b_ =
        k_ != 0 ? b_ + static_cast<float>(distance / std::fabs(std::cos(std::atan(k_)))) : b_ + distance;
    return line;
}

Ref<DrLine> DrLine::GetParallelLine(PointF p) const {
    Ref<DrLine> line(new DrLine());
    line->k_ = k_;
    line->vertical_ = vertical_;
    line->b_ = vertical_ ? p.X : p.Y - k_ * p.X;
    return line;
}

Ref<DrLine> DrLine::GetPerpendicularLine(PointF p, bool checkOnLine) const {
    if (vertical_) {
        if (checkOnLine && !GeometryUtil::AreFloatsEqual(p.X, b_))
            return nullptr;
        return Create(p, {p.X + 1, p.Y});
    }
    if (k_ == 0) {
        if (checkOnLine && !GeometryUtil::AreFloatsEqual(p.Y, b_))
            return nullptr;
        return GetLineFromPoint(p, false);
    }
    if (checkOnLine && !GeometryUtil::AreFloatsEqual(GetY(p.X), p.Y))
        return nullptr;
    Ref<DrLine> line(new DrLine());
    line->k_ = -1 / k_;
    line->b_ = (k_ - line->k_) * p.X + b_;
    return line;
}

bool DrLine::GetPointDiffFromCurrent(PointF p, float distance, PointF& point, bool checkOnLine) const {
    if (checkOnLine && !IsPointOnLine(p))
        return false;
    if (vertical_) {
        point = {p.X, p.Y + distance};
        return true;
    }
    const double d = k_ < 0 ? -distance : distance;
    const double theta = std::atan(k_);
    point = {static_cast<float>(p.X + d * std::cos(theta)), static_cast<float>(p.Y + d * std::sin(theta))};
    return true;
}

bool DrLine::AreLinesParallel(const DrLine& a, const DrLine& b) noexcept {
    if (a.vertical_ && b.vertical_)
        return true;
    if (!GeometryUtil::AreFloatsEqual(a.k_, b.k_))
        return false;
    return !a.vertical_ && !b.vertical_;
}

bool DrLine::GetIntersectionPoint(const DrLine& a, const DrLine& b, PointF& point, bool checkParallel) {
    if (checkParallel && AreLinesParallel(a, b))
        return false;
    if (a.vertical_) {
        point = {a.b_, b.GetY(a.b_)};
    } else if (b.vertical_) {
        point = {b.b_, a.GetY(b.b_)};
    } else {
        const float x = (b.b_ - a.b_) / (a.k_ - b.k_);
        point = {x, a.k_ * x + a.b_};
    }
    return true;
}

bool DrLine::GetIntersectionPointNoTolerance(const DrLine& a, const DrLine& b, PointF& point) {
    if ((a.vertical_ && b.vertical_) || (!a.vertical_ && !b.vertical_ && a.k_ == b.k_))
        return false;
    return GetIntersectionPoint(a, b, point, false);
}

float DrLineSegment::Length() const noexcept {
    if (length_ < 0)
        length_ = GeometryUtil::GetDistanceBetweenPoints(start_, end_);
    return length_;
}

bool DrLineSegment::IsPointOnSegment(PointF p) const noexcept {
    if (GeometryUtil::ArePointsEqual(p, start_) || GeometryUtil::ArePointsEqual(p, end_))
        return true;
    if (!IsPointOnLine(p) || GeometryUtil::GetDistanceBetweenPoints(start_, p) > Length())
        return false;
    if (IsParallelToY())
        return (p.Y - start_.Y > 0) == (end_.Y - start_.Y > 0);
    return (p.X - start_.X > 0) == (end_.X - start_.X > 0);
}

PointF DrLineSegment::GetPointFromStart(float distance) const {
    if (distance < 0 || distance > Length())
        return {};
    if (distance == 0)
        return start_;
    if (GeometryUtil::AreFloatsEqual(distance, Length()))
        return end_;
    const bool reversed = IsParallelToY() ? start_.Y > end_.Y
                                          : (K() >= 0 && start_.X > end_.X) || (K() < 0 && start_.X < end_.X);
    PointF point;
    GetPointDiffFromCurrent(start_, reversed ? -distance : distance, point);
    return point;
}

bool DrLineSegment::GetIntersectionPoint(const DrLineSegment& a, const DrLineSegment& b, PointF& point,
                                         bool checkParallel) {
    PointF x;
    if (!DrLine::GetIntersectionPoint(a, b, x, checkParallel) || !a.IsPointOnSegment(x) ||
        !b.IsPointOnSegment(x))
        return false;
    point = x;
    return true;
}

bool DrLineSegment::GetIntersectionPointNoTolerance(const DrLineSegment& a, const DrLineSegment& b,
                                                    PointF& point) {
    PointF x;
    if (!DrLine::GetIntersectionPointNoTolerance(a, b, x) || !a.IsPointOnSegment(x) || !b.IsPointOnSegment(x))
        return false;
    point = x;
    return true;
}

bool DrLineSegment::DoIntersect(const DrLineSegment& a, const DrLineSegment& b) {
    PointF ignored;
    return GetIntersectionPointNoTolerance(a, b, ignored);
}

}  // namespace Quiren::Drawing
