#include "base/util/FixedPoint.h"

#include <cmath>

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "base/util/MathUtil.h"

namespace Quiren {

int64_t FixedPoint::FromDoubleCore(double x, int32_t fractionLength) noexcept {
    double scaled = x * FractionDivider(fractionLength);
    // std::nearbyint follows the default rounding mode, ties to even; CastDoubleToInt guards the range.
    return MathUtil::CastDoubleToInt(std::nearbyint(scaled));
}

int64_t FixedPoint::DivCore(int64_t a, int64_t b, int32_t fractionLength) {
    if (b == 0)
        throw DivideByZeroException();
    return (a << fractionLength) / b;
}

int64_t FixedPoint::SqrtCore(int64_t raw, int32_t fractionLength) noexcept {
    return FromDoubleCore(std::sqrt(ToDoubleCore(raw, fractionLength)), fractionLength);
}

String FixedPoint16Dot16::ToString() const {
    return Format(u"{0}", DoubleValue());
}

String FixedPoint2Dot14::ToString() const {
    return Format(u"{0}", DoubleValue());
}

}  // namespace Quiren
