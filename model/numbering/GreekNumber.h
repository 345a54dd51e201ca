// Greek alphabetic numerals (α = 1 ... ϡ = 900, ",α" = 1000), cycling after 9999.
#pragma once

#include <cstdint>

#include "base/core/String.h"

namespace Quiren::Numbering {

class GreekNumber {
public:
    GreekNumber() = delete;

    // 0 or less gives the empty text.
    static String ToGreek(int64_t number);
    // One sign: a digit 1-9 at position 0-3. Another position raises the argument-out-of-range
    // error "Unexpected exponent: '{0}'"; another digit the one naming "digit".
    static String GetDigit(int32_t digit, int32_t position);
};

}  // namespace Quiren::Numbering
