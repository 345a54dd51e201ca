// The public number style of list levels, notes, page numbers and field results.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel {

#define QUIREN_NUMBER_STYLE(X)                                                                               \
    X(Arabic, 0)                                                                                             \
    X(UppercaseRoman, 1)                                                                                     \
    X(LowercaseRoman, 2) X(UppercaseLetter, 3) X(LowercaseLetter, 4) X(Ordinal, 5) X(Number, 6) X(           \
        OrdinalText, 7) X(Hex, 8) X(ChicagoManual, 9) X(Kanji, 10) X(KanjiDigit, 11) X(AiueoHalfWidth, 12)   \
        X(IrohaHalfWidth, 13) X(ArabicFullWidth, 14) X(ArabicHalfWidth, 15) X(KanjiTraditional, 16)          \
            X(KanjiTraditional2, 17) X(NumberInCircle, 18) X(DecimalFullWidth, 19) X(Aiueo, 20) X(Iroha, 21) \
                X(LeadingZero, 22) X(Bullet, 23) X(Ganada, 24) X(Chosung, 25) X(GB1, 26) X(GB2, 27)          \
                    X(GB3, 28) X(GB4, 29) X(Zodiac1, 30) X(Zodiac2, 31) X(Zodiac3, 32) X(TradChinNum1, 33)   \
                        X(TradChinNum2, 34) X(TradChinNum3, 35) X(TradChinNum4, 36) X(SimpChinNum1, 37)      \
                            X(SimpChinNum2, 38) X(SimpChinNum3, 39) X(SimpChinNum4, 40) X(HanjaRead, 41)     \
                                X(HanjaReadDigit, 42) X(Hangul, 43) X(Hanja, 44) X(Hebrew1, 45)              \
                                    X(Arabic1, 46) X(Hebrew2, 47) X(Arabic2, 48) X(HindiLetter1, 49)         \
                                        X(HindiLetter2, 50) X(HindiArabic, 51) X(HindiCardinalText, 52)      \
                                            X(ThaiLetter, 53) X(ThaiArabic, 54) X(ThaiCardinalText, 55)      \
                                                X(VietCardinalText, 56) X(NumberInDash, 57)                  \
                                                    X(LowercaseRussian, 58) X(UppercaseRussian, 59)          \
                                                        X(None, 255) X(Custom, 65280)
QUIREN_ENUM(NumberStyle, QUIREN_NUMBER_STYLE)

}  // namespace Quiren::Tarnel
