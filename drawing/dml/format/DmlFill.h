// DrawingML fills as value objects: no fill, a solid colour and a gradient. Each copies itself with
// `Clone`, which copies its colours too.
//
// FIXME: stands in for the DrawingML fill model (pattern, picture and group fills, the gradient's
// tile rectangle and rotation flag); these forms carry what the theme's format scheme holds.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "base/core/Object.h"
#include "drawing/dml/format/DmlColor.h"

namespace Quiren::Tarnel::Drawing::Core::Dml {

class DmlFill : public Object {
public:
    [[nodiscard]] virtual Ref<DmlFill> Clone() const = 0;
};

class DmlNoFill final : public DmlFill {
public:
    [[nodiscard]] Ref<DmlFill> Clone() const override { return MakeRef<DmlNoFill>(); }
};

// A null colour stands for the placeholder colour that a style-matrix reference supplies.
class DmlSolidFill final : public DmlFill {
public:
    explicit DmlSolidFill(Ref<DmlColor> color = nullptr) noexcept : color_(std::move(color)) {}
    [[nodiscard]] DmlColor* Color() const noexcept { return color_.Get(); }
    void SetColor(Ref<DmlColor> value) noexcept { color_ = std::move(value); }
    [[nodiscard]] Ref<DmlFill> Clone() const override {
        return MakeRef<DmlSolidFill>(color_ ? color_->Clone() : nullptr);
    }

private:
    Ref<DmlColor> color_;
};

enum class DmlGradientShade : int32_t { Linear = 0, Circle = 1, Rectangle = 2, Shape = 3 };

// Stops at positions in thousandths of a percent; a linear gradient has an angle in 60,000ths of a
// degree, the other shades follow a path.
class DmlGradientFill final : public DmlFill {
public:
    struct Stop {
        int32_t position = 0;
        Ref<DmlColor> color;  // null: the placeholder colour
    };

    [[nodiscard]] DmlGradientShade Shade() const noexcept { return shade_; }
    void SetShade(DmlGradientShade value) noexcept { shade_ = value; }
    [[nodiscard]] int32_t Angle() const noexcept { return angle_; }
    void SetAngle(int32_t value) noexcept { angle_ = value; }
    [[nodiscard]] const std::vector<Stop>& Stops() const noexcept { return stops_; }
    void AddStop(int32_t position, Ref<DmlColor> color) { stops_.push_back({position, std::move(color)}); }

    [[nodiscard]] Ref<DmlFill> Clone() const override {
        auto copy = MakeRef<DmlGradientFill>();
        copy->shade_ = shade_;
        copy->angle_ = angle_;
        for (const Stop& stop : stops_)
            copy->AddStop(stop.position, stop.color ? stop.color->Clone() : nullptr);
        return copy;
    }

private:
    DmlGradientShade shade_ = DmlGradientShade::Linear;
    int32_t angle_ = 0;
    std::vector<Stop> stops_;
};

}  // namespace Quiren::Tarnel::Drawing::Core::Dml
