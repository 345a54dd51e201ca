#include "drawing/ScRgbUtil.h"

#include <cmath>

#include "base/util/MathUtil.h"

namespace Quiren::Drawing {

double ScRgbUtil::Linearize(double x) noexcept {
    if (x < 0)
        return 0;
    if (x <= 0.04045)
        return x / 12.92;
    if (x <= 1)
        return std::pow((x + 0.055) / 1.055, 2.4);
    return 1;
}

double ScRgbUtil::DeLinearize(double y) noexcept {
    if (y < 0)
        return 0;
    if (y <= 0.0031308)
        return 12.92 * y;
    if (y < 1)
        return 1.055 * std::pow(y, 0.4166666666666667) - 0.055;
    return 1;
}

int32_t ScRgbUtil::ScRgbToRgb(double linear) noexcept {
    return MathUtil::DoubleToInt(DeLinearize(linear) * 255);
}

std::array<double, 3> ScRgbUtil::RgbToScRgb(DrColor color) noexcept {
    return {RgbToScRgb(color.R()), RgbToScRgb(color.G()), RgbToScRgb(color.B())};
}

DrColor ScRgbUtil::ScRgbToRgb(const std::array<double, 3>& linear) noexcept {
    return DrColor(ScRgbToRgb(linear[0]), ScRgbToRgb(linear[1]), ScRgbToRgb(linear[2]));
}

}  // namespace Quiren::Drawing
