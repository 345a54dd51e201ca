#include "base/util/DoublePal.h"

#include <bit>
#include <cmath>

#include "base/util/MathUtil.h"

namespace Quiren {

int32_t DoublePal::ToInt(double x) noexcept {
    return MathUtil::Truncate(x);
}

int32_t DoublePal::RoundToIntUp(double x) noexcept {
    return MathUtil::Truncate(std::round(x));
}

double DoublePal::Trim(double x, int32_t digits) noexcept {
    double scale = std::pow(10.0, digits);
    return std::trunc(x * scale) / scale;
}

int32_t DoublePal::GetHashCode(double x) noexcept {
    uint64_t bits = std::bit_cast<uint64_t>(x);
    // Folds both zeros to 0 and every NaN to the pattern of +infinity.
    if (((bits - 1) & 0x7FFFFFFFFFFFFFFFull) >= 0x7FF0000000000000ull)
        bits &= 0x7FF0000000000000ull;
    return static_cast<int32_t>(static_cast<uint32_t>(bits) ^ static_cast<uint32_t>(bits >> 32));
}

}  // namespace Quiren
