// The device-independent path: figures (sub-paths) of polyline and cubic Bezier segments, with a
// fill mode (0 even-odd, 1 non-zero winding). A path owns its figures and a figure its segments;
// Clone copies deeply. Arcs enter a figure only as their cubic curves.
#pragma once

#include <span>
#include <vector>

#include "base/core/Object.h"
#include "base/drawing/RectangleF.h"
#include "drawing/paths/DrPathSegment.h"

namespace Quiren::Drawing {

class DrArc;

class DrPathFigure final : public Object {
public:
    [[nodiscard]] static Ref<DrPathFigure> Create(int32_t capacity = 0);
    // One polyline: a copy of the points, or (copy false) the caller's list itself.
    [[nodiscard]] static Ref<DrPathFigure> FromPolyLine(Ref<PointFList> points, bool copy, bool isClosed);
    [[nodiscard]] static Ref<DrPathFigure> FromPolyLine(std::span<const PointF> points, bool isClosed);
    [[nodiscard]] static Ref<DrPathFigure> FromLine(PointF start, PointF end);
    // Closed, one four-point polyline.
    [[nodiscard]] static Ref<DrPathFigure> FromRectangle(const RectangleF& rect);
    [[nodiscard]] static Ref<DrPathFigure> FromPolyBezier(std::span<const PointF> points);

    [[nodiscard]] bool IsClosed() const noexcept { return isClosed_; }
    void SetIsClosed(bool value) noexcept { isClosed_ = value; }
    [[nodiscard]] int32_t Count() const noexcept { return static_cast<int32_t>(segments_.size()); }
    [[nodiscard]] const std::vector<Ref<DrPathSegmentBase>>& Segments() const noexcept { return segments_; }
    [[nodiscard]] std::vector<Ref<DrPathSegmentBase>>& Segments() noexcept { return segments_; }

    void AddSegment(Ref<DrPathSegmentBase> segment) { segments_.push_back(std::move(segment)); }
    void AddPolyLine(Ref<PointFList> points, bool copy);
    void AddPolyLine(std::span<const PointF> points);
    void AddLine(PointF start, PointF end);
    void AddRectangle(const RectangleF& rect);
    // Curves sharing their joining points; points after the last complete group are ignored.
    void AddPolyBezier(std::span<const PointF> points);
    void AddArc(const DrArc& arc);
    void AddFigureSegments(const DrPathFigure& other);

    // The structural protocol: start (false skips), segments (false stops), end.
    void Accept(IDrPathVisitor& visitor);
    void Transform(const DrMatrix& matrix);
    // (0, 0) without segments.
    [[nodiscard]] PointF GetFirstPoint() const;
    [[nodiscard]] PointF GetLastPoint() const;
    [[nodiscard]] Ref<DrPathFigure> Clone() const;

private:
    DrPathFigure() noexcept = default;

    std::vector<Ref<DrPathSegmentBase>> segments_;
    bool isClosed_ = false;
};

class DrPath final : public Object {
public:
    static constexpr int32_t kAlternate = 0;
    static constexpr int32_t kWinding = 1;

    [[nodiscard]] static Ref<DrPath> Create(int32_t capacity = 0);
    [[nodiscard]] static Ref<DrPath> FromPolyLine(std::span<const PointF> points, bool isClosed);
    // A copy of the points, or (copy false) the caller's list itself.
    [[nodiscard]] static Ref<DrPath> FromPolyLine(Ref<PointFList> points, bool copy, bool isClosed);
    [[nodiscard]] static Ref<DrPath> FromLine(PointF start, PointF end);
    [[nodiscard]] static Ref<DrPath> FromRectangle(const RectangleF& rect);

    [[nodiscard]] int32_t FillMode() const noexcept { return fillMode_; }
    void SetFillMode(int32_t value) noexcept { fillMode_ = value; }
    [[nodiscard]] int32_t Count() const noexcept { return static_cast<int32_t>(figures_.size()); }
    [[nodiscard]] const std::vector<Ref<DrPathFigure>>& Figures() const noexcept { return figures_; }
    void AddFigure(Ref<DrPathFigure> figure) { figures_.push_back(std::move(figure)); }

    // Nothing for a null or identity matrix.
    void Transform(const DrMatrix* matrix);
    [[nodiscard]] bool IsLastFigureClosed() const noexcept {
        return !figures_.empty() && figures_.back()->IsClosed();
    }
    [[nodiscard]] Ref<DrPath> Clone() const;
    // Every figure in order; a figure stopped by the visitor does not stop the next ones.
    void Accept(IDrPathVisitor& visitor);

private:
    DrPath() noexcept = default;

    std::vector<Ref<DrPathFigure>> figures_;
    int32_t fillMode_ = kAlternate;
};

}  // namespace Quiren::Drawing
