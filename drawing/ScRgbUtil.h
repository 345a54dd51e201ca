// The sRGB transfer curve between 8-bit gamma-encoded components and linear (scRGB) values.
#pragma once

#include <array>
#include <cstdint>

#include "drawing/DrColor.h"

namespace Quiren::Drawing {

class ScRgbUtil {
public:
    ScRgbUtil() = delete;

    // Gamma-encoded 0-1 to linear 0-1; values outside 0-1 clamp.
    static double Linearize(double x) noexcept;
    // Linear 0-1 to gamma-encoded 0-1; values outside 0-1 clamp.
    static double DeLinearize(double y) noexcept;
    static double RgbToScRgb(int32_t component) noexcept { return Linearize(component / 255.0); }
    // Rounded to nearest, halves to even; NaN gives the smallest integer (a colour clamps it to 0).
    static int32_t ScRgbToRgb(double linear) noexcept;
    // Linear red, green and blue; alpha is dropped.
    static std::array<double, 3> RgbToScRgb(DrColor color) noexcept;
    // An opaque colour.
    static DrColor ScRgbToRgb(const std::array<double, 3>& linear) noexcept;
};

}  // namespace Quiren::Drawing
