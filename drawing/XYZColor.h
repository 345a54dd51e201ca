// Colours in CIE XYZ space (sRGB primaries, D50 white point): used to mix the foreground and
// background colours of shading patterns. XYZ values are arrays of three doubles (X, Y, Z).
#pragma once

#include <array>

#include "drawing/DrColor.h"

namespace Quiren::Drawing {

class XYZColor {
public:
    XYZColor() = delete;

    static std::array<double, 3> Create(DrColor color) noexcept;
    // Out-of-gamut values clamp through the transfer curve; the result is opaque.
    static DrColor ToDrColor(const std::array<double, 3>& xyz) noexcept;
    // `weight` is the share of `first`: exactly 0 returns `second` and exactly 1 `first` unchanged
    // (alpha included); any other weight mixes each XYZ component and gives an opaque colour.
    static DrColor MixColorsThroughXyz(DrColor first, DrColor second, double weight) noexcept;
};

}  // namespace Quiren::Drawing
