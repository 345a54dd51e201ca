// Flat lists of Bezier control points, curve after curve: cubic (four points per curve) and
// quadratic (three). Point k of curve i is at i × density + k; a trailing incomplete curve is not
// counted. Indexes outside the list fail with the index error.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/core/Object.h"
#include "base/drawing/PointF.h"

namespace Quiren::Drawing {

class DrQuadraticBezierCurveList;

class DrBezierCurveListBase : public Object {
public:
    [[nodiscard]] int32_t Count() const noexcept { return static_cast<int32_t>(points_.size()) / density_; }
    [[nodiscard]] int32_t GetPointDensity() const noexcept { return density_; }
    void AddPoint(PointF point) { points_.push_back(point); }
    [[nodiscard]] PointF GetPoint(int32_t curve, int32_t k) const;
    void SetPoint(int32_t curve, int32_t k, PointF point);
    void Clear() noexcept { points_.clear(); }
    [[nodiscard]] const std::vector<PointF>& InnerList() const noexcept { return points_; }

protected:
    DrBezierCurveListBase(int32_t density, int32_t curveCapacity);
    [[nodiscard]] size_t CheckedIndex(int32_t curve, int32_t k) const;

    std::vector<PointF> points_;
    int32_t density_;
};

class DrBezierCurveList final : public DrBezierCurveListBase {
public:
    [[nodiscard]] static Ref<DrBezierCurveList> Create(int32_t curveCapacity = 0) {
        return Ref<DrBezierCurveList>(new DrBezierCurveList(curveCapacity));
    }
    void Add(PointF start, PointF c1, PointF c2, PointF end);
    [[nodiscard]] PointF GetStartPoint(int32_t i) const { return GetPoint(i, 0); }
    [[nodiscard]] PointF GetControlPoint1(int32_t i) const { return GetPoint(i, 1); }
    [[nodiscard]] PointF GetControlPoint2(int32_t i) const { return GetPoint(i, 2); }
    [[nodiscard]] PointF GetEndPoint(int32_t i) const { return GetPoint(i, 3); }
    // Each cubic becomes the quadratic (start, midpoint of the controls, end); this list is left
    // empty.
    [[nodiscard]] Ref<DrQuadraticBezierCurveList> MoveToQuadraticBezierCurveList();

private:
    explicit DrBezierCurveList(int32_t curveCapacity) : DrBezierCurveListBase(4, curveCapacity) {}
};

class DrQuadraticBezierCurveList final : public DrBezierCurveListBase {
public:
    [[nodiscard]] static Ref<DrQuadraticBezierCurveList> Create() {
        return Ref<DrQuadraticBezierCurveList>(new DrQuadraticBezierCurveList());
    }
    void Add(PointF start, PointF control, PointF end);
    [[nodiscard]] PointF GetStartPoint(int32_t i) const { return GetPoint(i, 0); }
    [[nodiscard]] PointF GetControlPoint(int32_t i) const { return GetPoint(i, 1); }
    [[nodiscard]] PointF GetEndPoint(int32_t i) const { return GetPoint(i, 2); }
    // The exact length of one curve, and the single-precision sum over all.
    [[nodiscard]] float GetLength(int32_t index) const;
    [[nodiscard]] float GetTotalLength() const;

private:
    friend class DrBezierCurveList;
    DrQuadraticBezierCurveList() : DrBezierCurveListBase(3, 0) {}
};

// Curve arithmetic shared by the drawing model.
class DrBezierCurveUtil {
public:
    DrBezierCurveUtil() = delete;

    // The exact length of a quadratic curve.
    [[nodiscard]] static float GetLength(PointF start, PointF control, PointF end) noexcept;
    // `count` (a power of two, at most kMaxQuadraticPieces) equal-parameter pieces as quadratics.
    [[nodiscard]] static Ref<DrQuadraticBezierCurveList> GetQuadraticFromCubicBezier(PointF start, PointF c1,
                                                                                     PointF c2, PointF end,
                                                                                     int32_t count = 4);
    static constexpr int32_t kMaxQuadraticPieces = 1024;
};

}  // namespace Quiren::Drawing
