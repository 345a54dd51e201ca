// Japanese numbering: kana in aiueo and iroha order, ideographic digits and counting numerals.
#pragma once

#include <cstdint>

#include "base/core/String.h"

namespace Quiren::Numbering {

class JapaneseNumber {
public:
    JapaneseNumber() = delete;

    // 0 (or less) gives "0"; the 46 entries cycle.
    static String ToAiueo(int64_t number, bool halfWidth);
    // 0 (or less) gives "0"; the 48 entries cycle.
    static String ToIroha(int64_t number);
    // Digit by digit, padded with 〇 to `minimumWidth` (at most `kMaxDigitalWidth`); a negative
    // number gives its signed decimal digits.
    static String ToJapaneseDigital(int64_t number, int32_t minimumWidth);
    // Counting numerals with 十 百 千 and the group units 万 億; a negative number, or one of
    // `kMaxCounting` + 1 or more, where the group units run out, gives decimal digits.
    static String ToJapaneseCounting(int64_t number);

    static constexpr int64_t kMaxCounting = 999'999'999'999;
    // Callers pad years to 4; a wider request is a caller's bug, capped so it cannot allocate.
    static constexpr int32_t kMaxDigitalWidth = 32;
};

}  // namespace Quiren::Numbering
