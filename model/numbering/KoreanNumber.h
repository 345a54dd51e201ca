// Korean numbering: syllables and consonants in order, ideographic digits and Korean numerals.
#pragma once

#include <cstdint>

#include "base/core/String.h"

namespace Quiren::Numbering {

class KoreanNumber {
public:
    KoreanNumber() = delete;

    // 0 or less gives "0"; the 14 entries cycle.
    static String ToGanada(int64_t number);
    static String ToChosung(int64_t number);
    // Digit by digit; 0 or less gives the compatibility ideograph U+F9B2.
    static String ToKoreanDigital2(int64_t number);
    // Native numbers below 100, Sino-Korean from 100; below 1 gives "0" and from
    // `kMaxHangul` + 1 on the decimal digits, where the units run out.
    static String ToHangul(int64_t number);

    static constexpr int64_t kMaxHangul = 9'999'999;
};

}  // namespace Quiren::Numbering
