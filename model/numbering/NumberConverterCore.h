// Numbers to text by internal style code: one conversion per code, the decimal, roman, letter,
// ordinal, hexadecimal, symbol, full-width, enclosed and Arabic-alphabet forms here, the script
// forms in their own classes and spelled-out text in `TextualNumber`. Pure functions.
//
// Negative numbers index no table: every style gives their signed decimal digits, except `None`
// and `Bullet` (empty) and the spelled-out styles, which refuse them (argument-out-of-range
// naming "number").
#pragma once

#include <cstdint>

#include "base/core/String.h"
#include "model/numbering/NumberStyleCore.h"

namespace Quiren::Numbering {

class NumberConverterCore {
public:
    NumberConverterCore() = delete;

    static String NumberToString(int64_t number, NumberStyleCore code, bool capital, int32_t lcid);
    // As `NumberToString`, but `Ordinal` takes the language's suffix.
    static String NumberToLocalizedString(int64_t number, NumberStyleCore code, bool capital, int32_t lcid);

    // Zero-based spreadsheet column index of "A" ... "FXSHRXX"; -1 for null, empty, more than 7
    // letters or an index beyond 2^31 - 1. A non-letter raises the letter conversion's error.
    static int32_t ParseExcelColumnName(const String& name);
    // Null for a negative index.
    static String ToExcelColumnName(int32_t index);

    // ((n - 1) mod 392) + 1: 1-392 for n >= 1, 0 for 0.
    static int64_t GetCycledValue(int64_t number) noexcept { return (number - 1) % 392 + 1; }

    static String ToArabic(int64_t number);
    // From `kMaxRoman` + 1 on, where the thousands would be dropped, the decimal digits.
    static String ToUppercaseRoman(int64_t number);
    static String ToLowercaseRoman(int64_t number);
    static String ToUppercaseLetter(int64_t number, int32_t lcid);
    static String ToLowercaseLetter(int64_t number, int32_t lcid);
    static String ToHex(int64_t number);
    static String ToChicagoManualOfStyle(int64_t number);
    static String ToArabicFullWidth(int64_t number);
    static String ToNumberInCircle(int64_t number);
    static String ToDecimalEnclosedFullstop(int64_t number);
    static String ToDecimalEnclosedParen(int64_t number);
    static String ToDecimalEnclosedCircleChinese(int64_t number);
    static String ToIdeographEnclosedCircle(int64_t number);
    static String ToArabicAlphaOrAbjad(int64_t number, NumberStyleCore code);
    static String ToNumberInDash(int64_t number);

    // The single character `number + first - 1` when it lies in [first, last], else the digits.
    static String ToUnicodeCharacter(int64_t number, char16_t first, char16_t last);
    // a ... z, aa ... zz, aaa ...: empty for 0 or less; decimal digits once a letter would repeat
    // more than `kMaxLetterRepeats` times.
    static String ToAlphabetCore(int64_t number, std::u16string_view alphabet);
    static std::u16string_view GetAlphabetLetters(int32_t lcid) noexcept;

    // Repeated letters stop here: 100 letters already fill a line, and a field switch may ask for
    // 2^31 - 1, which would repeat a letter 80 million times.
    static constexpr int64_t kMaxLetterRepeats = 100;
    static constexpr int64_t kMaxRoman = 999'999;
};

}  // namespace Quiren::Numbering
