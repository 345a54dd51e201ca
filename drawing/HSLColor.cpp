#include "drawing/HSLColor.h"

#include <algorithm>
#include <cmath>

#include "base/util/MathUtil.h"

namespace Quiren::Drawing {

HSLColor::HSLColor(double hue, double sat, double lum) noexcept {
    SetHue(hue);
    SetSat(sat);
    SetLum(lum);
}

HSLColor::HSLColor(DrColor color) noexcept {
    double r = color.R() / 255.0;
    double g = color.G() / 255.0;
    double b = color.B() / 255.0;
    double max = std::max({r, g, b});
    double min = std::min({r, g, b});
    lum_ = (max + min) * 0.5;
    if (max == min)
        return;
    double d = max - min;
    sat_ = lum_ > 0.5 ? d / (2 - max - min) : d / (max + min);
    if (r == max)
        hue_ = (g - b) / d + (g < b ? 6 : 0);
    else if (g == max)
        hue_ = (b - r) / d + 2;
    else
        hue_ = (r - g) / d + 4;
    hue_ /= 6;
}

double HSLColor::HueToRgb(double p, double q, double t) noexcept {
    if (t < 0)
        t += 1;
    if (t > 1)
        t -= 1;
    if (t < 1.0 / 6)
        return p + (q - p) * 6 * t;
    if (t < 0.5)
        return q;
    if (t < 2.0 / 3)
        return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
}

DrColor HSLColor::ToDrColor(double hue, double sat, double lum) noexcept {
    if (lum == 0)
        return DrColor(0, 0, 0);
    double r = lum;
    double g = lum;
    double b = lum;
    if (sat != 0) {
        double q = lum < 0.5 ? lum * (1 + sat) : lum + sat - lum * sat;
        double p = 2 * lum - q;
        r = HueToRgb(p, q, hue + 1.0 / 3);
        g = HueToRgb(p, q, hue);
        b = HueToRgb(p, q, hue - 1.0 / 3);
    }
    return DrColor(MathUtil::Truncate(r * 255), MathUtil::Truncate(g * 255), MathUtil::Truncate(b * 255));
}

double HSLColor::ColorDiff(int32_t first, int32_t second) noexcept {
    auto opaque = [](int32_t bgr) { return DrColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); };
    DrColor a = opaque(first);
    DrColor b = opaque(second);
    HSLColor x(a);
    HSLColor y(b);
    double diff = std::fabs(x.sat_ - y.sat_) + std::fabs(x.lum_ - y.lum_);
    if (!IsAchromatic(a.R(), a.G(), a.B()) && !IsAchromatic(b.R(), b.G(), b.B()))
        diff += std::fabs(x.hue_ - y.hue_);
    return diff;
}

}  // namespace Quiren::Drawing
