// Hue, saturation and luminance, each a fraction 0-1 (the hue is a share of a full turn): used by
// theme tints and shades, the DrawingML colour modifiers and as a colour distance. The setters
// clamp into 0-1 and do not wrap the hue. Carries no alpha: converting back gives opaque colours.
#pragma once

#include <cstdint>

#include "drawing/DrColor.h"

namespace Quiren::Drawing {

class HSLColor {
public:
    // Through the clamping setters.
    HSLColor(double hue, double sat, double lum) noexcept;
    // From red, green and blue; alpha is dropped.
    explicit HSLColor(DrColor color) noexcept;

    [[nodiscard]] double Hue() const noexcept { return hue_; }
    [[nodiscard]] double Sat() const noexcept { return sat_; }
    [[nodiscard]] double Lum() const noexcept { return lum_; }
    void SetHue(double value) noexcept { hue_ = Clamp01(value); }
    void SetSat(double value) noexcept { sat_ = Clamp01(value); }
    void SetLum(double value) noexcept { lum_ = Clamp01(value); }

    [[nodiscard]] DrColor ToDrColor() const noexcept { return ToDrColor(hue_, sat_, lum_); }
    // An opaque colour; a luminance of exactly 0 gives black whatever the rest.
    static DrColor ToDrColor(double hue, double sat, double lum) noexcept;
    // The distance of two colours given with red in the lowest byte, green and blue above it:
    // the differences of saturation and luminance, plus that of the hues unless either colour is
    // achromatic. Hues are not compared around the circle (0.95 and 0.05 are 0.9 apart).
    static double ColorDiff(int32_t first, int32_t second) noexcept;
    static bool IsAchromatic(int32_t red, int32_t green, int32_t blue) noexcept {
        return red == green && green == blue;
    }
    static double HueToRgb(double p, double q, double t) noexcept;

private:
    // NaN stays NaN: the conversion back turns it into a zero component.
    static double Clamp01(double v) noexcept { return v < 0 ? 0 : (v > 1 ? 1 : v); }

    double hue_ = 0;
    double sat_ = 0;
    double lum_ = 0;
};

}  // namespace Quiren::Drawing
