// Chinese numerals: the counting system (digit by digit from 100) and the counting-thousand
// system (十 百 千 and the ten-thousand sign), in traditional and simplified symbols.
#pragma once

#include <cstdint>

#include "base/core/String.h"
#include "model/numbering/NumberStyleCore.h"

namespace Quiren::Numbering {

class ChineseNumber {
public:
    ChineseNumber() = delete;

    // The style code chooses system and symbols: TradChinNum1-3 and SimpChinNum1-3. Any other code
    // raises the argument-out-of-range error naming "numberStyle"; a negative number gives its
    // signed decimal digits.
    static String ToChineseCountingSystem(int64_t number, NumberStyleCore code);
    static String ToChineseCounting(int64_t number, NumberStyleCore code);
    static String ToChineseCountingThousand(int64_t number, NumberStyleCore code);

    static String DigitToSymbol(int32_t digit, NumberStyleCore code);
    static String PowToSymbol(int32_t power, NumberStyleCore code);
    static String TenThousandToSymbol(NumberStyleCore code);
    static String ZeroToSymbol(NumberStyleCore code);
};

}  // namespace Quiren::Numbering
