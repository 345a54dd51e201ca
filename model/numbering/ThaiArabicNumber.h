// Thai digits.
#pragma once

#include <cstdint>

#include "base/core/String.h"

namespace Quiren::Numbering {

class ThaiArabicNumber {
public:
    ThaiArabicNumber() = delete;

    // Every decimal digit d becomes U+0E50 + d; a negative number keeps its minus sign.
    static String ToThaiArabic(int64_t number);
};

}  // namespace Quiren::Numbering
