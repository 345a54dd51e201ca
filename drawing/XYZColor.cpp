#include "drawing/XYZColor.h"

#include "drawing/ScRgbUtil.h"

namespace Quiren::Drawing {

namespace {

using Matrix3 = std::array<double, 9>;

constexpr Matrix3 kRgbToXyz = {0.4360747, 0.3850649, 0.1430804, 0.2225045, 0.7168786,
                               0.0606169, 0.0139322, 0.0971045, 0.7141733};
constexpr Matrix3 kXyzToRgb = {3.1338561, -1.6168667, -0.4906146, -0.9787684, 1.9161415,
                               0.033454,  0.0719453,  -0.2289914, 1.4052427};

std::array<double, 3> Multiply(const Matrix3& m, const std::array<double, 3>& v) noexcept {
    std::array<double, 3> result{};
    for (int row = 0; row < 3; ++row)
        result[row] = m[row * 3] * v[0] + m[row * 3 + 1] * v[1] + m[row * 3 + 2] * v[2];
    return result;
}

}  // namespace

std::array<double, 3> XYZColor::Create(DrColor color) noexcept {
    return Multiply(kRgbToXyz, ScRgbUtil::RgbToScRgb(color));
}

DrColor XYZColor::ToDrColor(const std::array<double, 3>& xyz) noexcept {
    return ScRgbUtil::ScRgbToRgb(Multiply(kXyzToRgb, xyz));
}

DrColor XYZColor::MixColorsThroughXyz(DrColor first, DrColor second, double weight) noexcept {
    if (weight == 0)
        return second;
    if (weight == 1)
        return first;
    std::array<double, 3> a = Create(first);
    std::array<double, 3> b = Create(second);
    std::array<double, 3> mix{};
    for (int i = 0; i < 3; ++i)
        mix[i] = a[i] * weight + (1 - weight) * b[i];
    return ToDrColor(mix);
}

}  // namespace Quiren::Drawing
