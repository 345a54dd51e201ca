// A coordinate or length that is either absolute or a fraction of a reference box (radial
// gradients of imported graphics), and `DrCoordPoint`, a pair of them. Immutable shared objects.
#pragma once

#include "base/core/Object.h"
#include "base/drawing/PointF.h"

namespace Quiren::Drawing {

class DrCoord final : public Object {
public:
    [[nodiscard]] static Ref<DrCoord> Create(float value, bool isFraction) {
        return Ref<DrCoord>(new DrCoord(value, isFraction));
    }

    [[nodiscard]] float Value() const noexcept { return value_; }
    [[nodiscard]] bool IsFraction() const noexcept { return isFraction_; }

    // Exact values (NaN never equal) and equal flags; two nulls are equal, one null is not.
    [[nodiscard]] static bool AreEqual(const DrCoord* a, const DrCoord* b) noexcept;

    // Object:
    bool Equals(const Object* other) const override;
    int32_t GetHashCode() const override;

private:
    DrCoord(float value, bool isFraction) noexcept : value_(value), isFraction_(isFraction) {}

    float value_ = 0;
    bool isFraction_ = false;
};

class DrCoordPoint final : public Object {
public:
    [[nodiscard]] static Ref<DrCoordPoint> Create(float x, bool xIsFraction, float y, bool yIsFraction) {
        return Create(DrCoord::Create(x, xIsFraction), DrCoord::Create(y, yIsFraction));
    }
    // Both coordinates absolute.
    [[nodiscard]] static Ref<DrCoordPoint> Create(PointF point) {
        return Create(point.X, false, point.Y, false);
    }
    [[nodiscard]] static Ref<DrCoordPoint> Create(Ref<DrCoord> x, Ref<DrCoord> y) {
        return Ref<DrCoordPoint>(new DrCoordPoint(std::move(x), std::move(y)));
    }

    [[nodiscard]] const Ref<DrCoord>& X() const noexcept { return x_; }
    [[nodiscard]] const Ref<DrCoord>& Y() const noexcept { return y_; }
    // The two values; the fraction flags are ignored.
    [[nodiscard]] PointF ToPointF() const noexcept { return {x_->Value(), y_->Value()}; }

    [[nodiscard]] static bool AreEqual(const DrCoordPoint* a, const DrCoordPoint* b) noexcept;

    // Object:
    bool Equals(const Object* other) const override;
    int32_t GetHashCode() const override;

private:
    DrCoordPoint(Ref<DrCoord> x, Ref<DrCoord> y) noexcept : x_(std::move(x)), y_(std::move(y)) {}

    Ref<DrCoord> x_;
    Ref<DrCoord> y_;
};

}  // namespace Quiren::Drawing
