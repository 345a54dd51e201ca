// The internal number style code: the public styles renumbered without gaps, plus the three
// zero-padded forms that only a custom format selects.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Numbering {

#define QUIREN_NUMBER_STYLE_CORE(X)                                                                          \
    X(None, 0)                                                                                               \
    X(Arabic, 1)                                                                                             \
    X(UppercaseRoman, 2) X(LowercaseRoman, 3) X(UppercaseLetter, 4) X(LowercaseLetter, 5) X(Ordinal, 6)      \
        X(Number, 7) X(OrdinalText, 8) X(Hex, 9) X(ChicagoManual, 10) X(Kanji, 11) X(KanjiDigit, 12)         \
            X(AiueoHalfWidth, 13) X(IrohaHalfWidth, 14) X(ArabicFullWidth, 15) X(ArabicHalfWidth, 16) X(     \
                KanjiTraditional, 17) X(KanjiTraditional2, 18) X(NumberInCircle, 19) X(DecimalFullWidth, 20) \
                X(Aiueo, 21) X(Iroha, 22) X(LeadingZero, 23) X(LeadingZero3, 24) X(LeadingZero4, 25)         \
                    X(LeadingZero5, 26) X(Bullet, 27) X(Ganada, 28) X(Chosung, 29) X(GB1, 30) X(GB2, 31) X(  \
                        GB3, 32) X(GB4, 33) X(Zodiac1, 34) X(Zodiac2, 35) X(Zodiac3, 36) X(TradChinNum1, 37) \
                        X(TradChinNum2, 38) X(TradChinNum3, 39) X(TradChinNum4, 40) X(SimpChinNum1, 41)      \
                            X(SimpChinNum2, 42) X(SimpChinNum3, 43) X(SimpChinNum4, 44) X(HanjaRead, 45)     \
                                X(HanjaReadDigit, 46) X(Hangul, 47) X(Hanja, 48) X(Hebrew1, 49)              \
                                    X(Arabic1, 50) X(Hebrew2, 51) X(Arabic2, 52) X(HindiLetter1, 53)         \
                                        X(HindiLetter2, 54) X(HindiArabic, 55) X(HindiCardinalText, 56)      \
                                            X(ThaiLetter, 57) X(ThaiArabic, 58) X(ThaiCardinalText, 59)      \
                                                X(VietCardinalText, 60) X(NumberInDash, 61)                  \
                                                    X(LowercaseRussian, 62) X(UppercaseRussian, 63)
QUIREN_ENUM(NumberStyleCore, QUIREN_NUMBER_STYLE_CORE)

}  // namespace Quiren::Numbering
