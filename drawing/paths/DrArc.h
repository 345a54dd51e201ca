// An arc of the ellipse inscribed in a rectangle, angles in degrees from the positive x axis
// towards positive y (clockwise on the page). An optional angle-space ellipse gives the
// proportions in which the angles are measured. Arcs enter paths only as cubic curves.
#pragma once

#include <cstdint>

#include "base/core/Object.h"
#include "base/drawing/PointF.h"
#include "base/drawing/RectangleF.h"
#include "base/drawing/SizeF.h"

namespace Quiren::Drawing {

class DrBezierCurveList;

class DrArc final : public Object {
public:
    [[nodiscard]] static Ref<DrArc> Create() { return Ref<DrArc>(new DrArc()); }
    // The full ellipse: start 0, sweep 360.
    [[nodiscard]] static Ref<DrArc> Create(const RectangleF& rect) { return Create(rect, 0, 360); }
    [[nodiscard]] static Ref<DrArc> Create(const RectangleF& rect, double startAngle, double sweepAngle,
                                           double angleSpaceWidth = 0, double angleSpaceHeight = 0);

    [[nodiscard]] double StartAngle() const noexcept { return startAngle_; }
    void SetStartAngle(double value) noexcept { startAngle_ = value; }
    [[nodiscard]] double SweepAngle() const noexcept { return sweepAngle_; }
    void SetSweepAngle(double value) noexcept { sweepAngle_ = value; }
    [[nodiscard]] PointF Location() const noexcept { return location_; }
    [[nodiscard]] SizeF Size() const noexcept { return size_; }
    [[nodiscard]] SizeF HalfSize() const noexcept { return {size_.Width * 0.5f, size_.Height * 0.5f}; }
    [[nodiscard]] PointF Center() const noexcept {
        return {location_.X + HalfSize().Width, location_.Y + HalfSize().Height};
    }

    [[nodiscard]] PointF GetStartPoint() const noexcept;
    [[nodiscard]] PointF GetEndPoint() const noexcept;
    // At most one turn: four 90-degree curves for a sweep of 360 or more, otherwise pieces of 45
    // degrees (at most eight). A zero-width or zero-height rectangle gives one straight curve
    // along its diagonal; a zero or NaN sweep gives none.
    [[nodiscard]] Ref<DrBezierCurveList> ToBezierCurves() const;
    // The point at a polar angle in radians, and its eccentric angle.
    [[nodiscard]] PointF GetPointOnArc(double angle) const noexcept;
    [[nodiscard]] double GetEta(double angle) const noexcept;

private:
    DrArc() noexcept = default;
    void AddBezierFromSegment(DrBezierCurveList& list, double start, double sweep) const;

    double startAngle_ = 0;
    double sweepAngle_ = 0;
    double angleSpaceWidth_ = 0;
    double angleSpaceHeight_ = 0;
    PointF location_;
    SizeF size_;
};

// Arcs from a rectangle and two points on rays from its centre.
class DrArcBuilder {
public:
    DrArcBuilder() = delete;

    // Direction 0 towards increasing angles, 1 towards decreasing ones, 2 (default) the shorter
    // way; equal angles give a full turn.
    [[nodiscard]] static Ref<DrArc> Build(const RectangleF& rect, PointF start, PointF end,
                                          int32_t direction = 2);
};

}  // namespace Quiren::Drawing
