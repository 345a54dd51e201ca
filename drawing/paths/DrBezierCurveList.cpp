#include "drawing/paths/DrBezierCurveList.h"

#include <cmath>

#include "base/core/Exceptions.h"
#include "drawing/geometry/GeometryUtil.h"

namespace Quiren::Drawing {

DrBezierCurveListBase::DrBezierCurveListBase(int32_t density, int32_t curveCapacity) : density_(density) {
    if (curveCapacity > 0)
        points_.reserve(static_cast<size_t>(curveCapacity) * static_cast<size_t>(density));
}

size_t DrBezierCurveListBase::CheckedIndex(int32_t curve, int32_t k) const {
    const int64_t index = int64_t{curve} * density_ + k;
    if (curve < 0 || k < 0 || k >= density_ || index >= static_cast<int64_t>(points_.size()))
        throw ArgumentOutOfRangeException(u"index");
    return static_cast<size_t>(index);
}

PointF DrBezierCurveListBase::GetPoint(int32_t curve, int32_t k) const {
    return points_[CheckedIndex(curve, k)];
}

void DrBezierCurveListBase::SetPoint(int32_t curve, int32_t k, PointF point) {
    points_[CheckedIndex(curve, k)] = point;
}

void DrBezierCurveList::Add(PointF start, PointF c1, PointF c2, PointF end) {
    points_.insert(points_.end(), {start, c1, c2, end});
}

Ref<DrQuadraticBezierCurveList> DrBezierCurveList::MoveToQuadraticBezierCurveList() {
    auto q = DrQuadraticBezierCurveList::Create();
    const int32_t count = Count();
    q->points_ = std::move(points_);
    auto& p = q->points_;
    // In place: writes at 3i + k never overtake the reads at 4i + k.
    for (size_t i = 0; i < static_cast<size_t>(count); ++i) {
        const PointF start = p[4 * i], c1 = p[4 * i + 1], c2 = p[4 * i + 2], end = p[4 * i + 3];
        p[3 * i] = start;
        p[3 * i + 1] = GeometryUtil::Midpoint(c1, c2);
        p[3 * i + 2] = end;
    }
    p.resize(3 * static_cast<size_t>(count));
    points_.clear();
    return q;
}

void DrQuadraticBezierCurveList::Add(PointF start, PointF control, PointF end) {
    points_.insert(points_.end(), {start, control, end});
}

float DrQuadraticBezierCurveList::GetLength(int32_t index) const {
    return DrBezierCurveUtil::GetLength(GetStartPoint(index), GetControlPoint(index), GetEndPoint(index));
}

float DrQuadraticBezierCurveList::GetTotalLength() const {
    float total = 0;
    for (int32_t i = 0; i < Count(); ++i)
        total += GetLength(i);
    return total;
}

float DrBezierCurveUtil::GetLength(PointF p0, PointF p1, PointF p2) noexcept {
    const double ax = double{p0.X} - 2.0 * p1.X + p2.X, ay = double{p0.Y} - 2.0 * p1.Y + p2.Y;
    if (ax == 0 && ay == 0)
        return GeometryUtil::GetDistanceBetweenPoints(p0, p2);
    const double bx = 2.0 * (double{p1.X} - p0.X), by = 2.0 * (double{p1.Y} - p0.Y);
    const double a = 4 * (ax * ax + ay * ay), b = 4 * (ax * bx + ay * by), c = bx * bx + by * by;
    const double s = 2 * std::sqrt(a + b + c), r = std::sqrt(a), q = 2 * std::sqrt(c), t = b / r;
    return static_cast<float>(
        (2 * a * r * s + r * b * (s - q) + (4 * a * c - b * b) * std::log((2 * r + t + s) / (t + q))) /
        (8 * a * r));
}

Ref<DrQuadraticBezierCurveList> DrBezierCurveUtil::GetQuadraticFromCubicBezier(PointF start, PointF c1,
                                                                               PointF c2, PointF end,
                                                                               int32_t count) {
    if (count < 1 || count > kMaxQuadraticPieces || (count & (count - 1)) != 0)
        throw ArgumentOutOfRangeException(u"count");
    std::vector<BezierCurve> pieces(static_cast<size_t>(count));
    pieces[0] = {start, c1, c2, end};
    for (int32_t half = count / 2, step = count; half > 0; step = half, half /= 2) {
        for (int32_t f = 0; f < count; f += step) {
            const auto halves = GeometryUtil::SplitBezier(pieces[static_cast<size_t>(f)]);
            pieces[static_cast<size_t>(f)] = halves[0];
            pieces[static_cast<size_t>(f + half)] = halves[1];
        }
    }
    auto cubic = DrBezierCurveList::Create(count);
    for (const auto& p : pieces)
        cubic->Add(p[0], p[1], p[2], p[3]);
    return cubic->MoveToQuadraticBezierCurveList();
}

}  // namespace Quiren::Drawing
