// The cyclic signs of the Chinese calendar: heavenly stems, earthly branches and their sixty pairs.
#pragma once

#include <cstdint>

#include "base/core/String.h"

namespace Quiren::Numbering {

class ZodiacNumber {
public:
    ZodiacNumber() = delete;

    // 1-10 give a stem, 1-12 a branch; anything else its decimal digits.
    static String ToZodiac1(int64_t number);
    static String ToZodiac2(int64_t number);
    // The sexagenary pair, cycling after 60; 0 or less gives the decimal digits.
    static String ToZodiac3(int64_t number);
};

}  // namespace Quiren::Numbering
