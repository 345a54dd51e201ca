// Truncating and away-from-zero conversions of doubles, decimal trimming and the hash of a double.
// Like `MathUtil`, the conversions never cast a NaN or out-of-range double: they give -2147483648.
#pragma once

#include <cstdint>

namespace Quiren {

class DoublePal {
public:
    DoublePal() = delete;

    // Toward zero.
    static int32_t ToInt(double x) noexcept;
    // Nearest, ties away from zero (2.5 gives 3, -2.5 gives -3).
    static int32_t RoundToIntUp(double x) noexcept;
    // x with everything after `digits` decimals dropped toward zero (1.999, 2 gives 1.99).
    static double Trim(double x, int32_t digits) noexcept;
    // XOR of the two 32-bit halves of the bit pattern; both zeros give 0, NaN and +infinity 0x7FF00000.
    static int32_t GetHashCode(double x) noexcept;
};

}  // namespace Quiren
