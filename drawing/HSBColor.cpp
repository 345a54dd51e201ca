#include "drawing/HSBColor.h"

#include <algorithm>

#include "base/util/MathUtil.h"

namespace Quiren::Drawing {

namespace {

float Clamp255(float v) noexcept {
    return MathUtil::FitToRange(v, 0.0f, 255.0f);
}

int32_t Component(double v) noexcept {
    return MathUtil::DoubleToInt(MathUtil::FitToRange(v, 0.0, 255.0));
}

}  // namespace

HSBColor::HSBColor(int32_t alpha, float hue, float saturation, float brightness) noexcept
    : h_(Clamp255(hue)), s_(Clamp255(saturation)), b_(Clamp255(brightness)), a_(alpha) {}

HSBColor::HSBColor(DrColor color) noexcept : a_(color.A()) {
    const auto r = static_cast<float>(color.R()), g = static_cast<float>(color.G()),
               b = static_cast<float>(color.B());
    const float max = std::max({r, g, b});
    if (!(max > 0))
        return;
    const float min = std::min({r, g, b});
    const float delta = max - min;
    float hue = 0;
    if (max > min) {
        if (g == max)
            hue = (b - r) / delta * 60 + 120;
        else if (b == max)
            hue = (r - g) / delta * 60 + 240;
        else
            hue = (g - b) / delta * 60 + (b > g ? 360 : 0);
        if (hue < 0)
            hue += 360;
    }
    h_ = hue * 0.7083333f;
    s_ = delta / max * 255;
    b_ = max;
}

DrColor HSBColor::ToDrColor() const noexcept {
    const double v = b_;
    if (s_ == 0)
        return DrColor(a_, Component(v), Component(v), Component(v));
    const double c = b_ * s_ / 255;
    const double m = v - c;
    const double h = h_ * 360 / 255;
    double r = 0, g = 0, b = 0;
    if (h < 60)
        r = v, g = h * c / 60 + m, b = m;
    else if (h < 120)
        r = (120 - h) * c / 60 + m, g = v, b = m;
    else if (h < 180)
        r = m, g = v, b = (h - 120) * c / 60 + m;
    else if (h < 240)
        r = m, g = (240 - h) * c / 60 + m, b = v;
    else if (h < 300)
        r = (h - 240) * c / 60 + m, g = m, b = v;
    else if (h <= 360)
        r = v, g = m, b = (360 - h) * c / 60 + m;
    return DrColor(a_, Component(r), Component(g), Component(b));
}

DrColor HSBColor::ShiftBrightness(DrColor color, float delta) noexcept {
    HSBColor hsb(color);
    hsb.SetB(Clamp255(hsb.B() + delta));
    return hsb.ToDrColor();
}

}  // namespace Quiren::Drawing
