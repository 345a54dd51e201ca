// Hue, saturation and brightness on a 0-255 scale (a hue of 255 is a full turn), with alpha: used
// for three-dimensional border shading, brightness shifts and the faces of extruded shapes.
#pragma once

#include <cstdint>

#include "drawing/DrColor.h"

namespace Quiren::Drawing {

class HSBColor {
public:
    // Hue, saturation and brightness clamped into 0-255; alpha stored as given.
    HSBColor(int32_t alpha, float hue, float saturation, float brightness) noexcept;
    explicit HSBColor(DrColor color) noexcept;

    [[nodiscard]] float H() const noexcept { return h_; }
    [[nodiscard]] float S() const noexcept { return s_; }
    [[nodiscard]] float B() const noexcept { return b_; }
    [[nodiscard]] int32_t A() const noexcept { return a_; }
    // Not clamped.
    void SetB(float value) noexcept { b_ = value; }

    [[nodiscard]] DrColor ToDrColor() const noexcept;
    // The brightness moved by delta and clamped into 0-255.
    [[nodiscard]] static DrColor ShiftBrightness(DrColor color, float delta) noexcept;

private:
    float h_ = 0;
    float s_ = 0;
    float b_ = 0;
    int32_t a_ = 0;
};

}  // namespace Quiren::Drawing
