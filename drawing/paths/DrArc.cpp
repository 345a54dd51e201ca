#include "drawing/paths/DrArc.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/util/MathUtil.h"
#include "drawing/paths/DrBezierCurveList.h"

namespace Quiren::Drawing {

Ref<DrArc> DrArc::Create(const RectangleF& rect, double startAngle, double sweepAngle, double angleSpaceWidth,
                         double angleSpaceHeight) {
    Ref<DrArc> arc(new DrArc());
    arc->location_ = {rect.X, rect.Y};
    arc->size_ = {rect.Width, rect.Height};
    arc->startAngle_ = startAngle;
    arc->sweepAngle_ = sweepAngle;
    arc->angleSpaceWidth_ = angleSpaceWidth;
    arc->angleSpaceHeight_ = angleSpaceHeight;
    return arc;
}

double DrArc::GetEta(double angle) const noexcept {
    const double a = angleSpaceHeight_ != 0 ? angleSpaceHeight_ * 0.5 : HalfSize().Height;
    const double b = angleSpaceWidth_ != 0 ? angleSpaceWidth_ * 0.5 : HalfSize().Width;
    return std::atan2(std::sin(angle) / a, std::cos(angle) / b);
}

PointF DrArc::GetPointOnArc(double angle) const noexcept {
    const double eta = GetEta(angle);
    const PointF c = Center();
    const SizeF h = HalfSize();
    return {static_cast<float>(c.X + h.Width * std::cos(eta)),
            static_cast<float>(c.Y + h.Height * std::sin(eta))};
}

PointF DrArc::GetStartPoint() const noexcept {
    return GetPointOnArc(MathUtil::DegreesToRadians(startAngle_));
}

PointF DrArc::GetEndPoint() const noexcept {
    return GetPointOnArc(MathUtil::DegreesToRadians(startAngle_ + sweepAngle_));
}

Ref<DrBezierCurveList> DrArc::ToBezierCurves() const {
    if (size_.Width == 0 || size_.Height == 0) {
        auto list = DrBezierCurveList::Create(1);
        const PointF corner{location_.X + size_.Width, location_.Y + size_.Height};
        list->Add(location_, location_, corner, corner);
        return list;
    }
    const double piece = sweepAngle_ >= 360 ? 90 : 45;
    const double sweep = std::fabs(sweepAngle_);
    // A NaN or zero sweep makes no curves; the count never exceeds one turn.
    int32_t count = 0;
    if (sweep > 0) {
        const double whole = std::min(std::floor(sweep / piece), 360 / piece);
        count = static_cast<int32_t>(whole) + (std::fmod(sweepAngle_, piece) != 0 ? 1 : 0);
        count = std::min(count, static_cast<int32_t>(360 / piece));
    }
    auto list = DrBezierCurveList::Create(count);
    const double sign = sweepAngle_ < 0 ? -1 : 1;
    double current = startAngle_;
    for (int32_t i = 0; i < count; ++i) {
        const double step = std::min(piece, std::fabs(startAngle_ + sweepAngle_ - current)) * sign;
        AddBezierFromSegment(*list, current, step);
        current += step;
    }
    return list;
}

void DrArc::AddBezierFromSegment(DrBezierCurveList& list, double start, double sweep) const {
    const double a = MathUtil::DegreesToRadians(start), b = MathUtil::DegreesToRadians(start + sweep);
    const double eta1 = GetEta(a), eta2 = GetEta(b);
    const double t = std::tan((eta2 - eta1) / 2);
    const double k = std::sin(eta2 - eta1) * (std::sqrt(4 + 3 * t * t) - 1) / 3;
    const PointF p1 = GetPointOnArc(a), p2 = GetPointOnArc(b);
    const double w = HalfSize().Width, h = HalfSize().Height;
    const PointF c1{static_cast<float>(p1.X - w * k * std::sin(eta1)),
                    static_cast<float>(p1.Y + h * k * std::cos(eta1))};
    const PointF c2{static_cast<float>(p2.X + w * k * std::sin(eta2)),
                    static_cast<float>(p2.Y - h * k * std::cos(eta2))};
    list.Add(p1, c1, c2, p2);
}

Ref<DrArc> DrArcBuilder::Build(const RectangleF& rect, PointF start, PointF end, int32_t direction) {
    const float cx = rect.X + rect.Width * 0.5f, cy = rect.Y + rect.Height * 0.5f;
    const double startAngle = std::atan2(start.Y - cy, start.X - cx);
    double thetaStart = startAngle;
    double thetaEnd = std::atan2(end.Y - cy, end.X - cx);
    constexpr double kTwoPi = 2 * std::numbers::pi;
    if (direction == 0 && thetaStart > thetaEnd)
        thetaEnd += kTwoPi;
    else if (direction == 1 && thetaStart < thetaEnd)
        thetaStart += kTwoPi;
    double delta = thetaEnd - thetaStart;
    double sweep = 360;
    if (delta != 0) {
        if (direction == 2) {
            if (delta > std::numbers::pi)
                delta -= kTwoPi;
            else if (delta < -std::numbers::pi)
                delta += kTwoPi;
        }
        sweep = MathUtil::RadiansToDegrees(delta);
    }
    return DrArc::Create(rect, MathUtil::RadiansToDegrees(startAngle), sweep);
}

}  // namespace Quiren::Drawing
