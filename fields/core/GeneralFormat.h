// The general formats of a field's "\\*" switches, and their names in codes.
#pragma once

#include "base/core/Enum.h"
#include "base/core/String.h"

namespace Quiren::Tarnel::Fields {

// clang-format off
#define QUIREN_GENERAL_FORMAT(X) \
    X(None, 0) X(Aiueo, 1) X(UppercaseAlphabetic, 2) X(LowercaseAlphabetic, 3) X(Arabic, 4) \
    X(ArabicAbjad, 5) X(ArabicAlpha, 6) X(ArabicDash, 7) X(BahtText, 8) X(CardText, 9) \
    X(ChineseNum1, 10) X(ChineseNum2, 11) X(ChineseNum3, 12) X(Chosung, 13) X(CircleNum, 14) \
    X(DBChar, 15) X(DBNum1, 16) X(DBNum2, 17) X(DBNum3, 18) X(DBNum4, 19) \
    X(DollarText, 20) X(Ganada, 21) X(GB1, 22) X(GB2, 23) X(GB3, 24) \
    X(GB4, 25) X(Hebrew1, 26) X(Hebrew2, 27) X(Hex, 28) X(HindiArabic, 29) \
    X(HindiCardText, 30) X(HindiLetter1, 31) X(HindiLetter2, 32) X(Iroha, 33) X(KanjiNum1, 34) \
    X(KanjiNum2, 35) X(KanjiNum3, 36) X(Ordinal, 37) X(OrdText, 38) X(UppercaseRoman, 39) \
    X(LowercaseRoman, 40) X(SBChar, 41) X(ThaiArabic, 42) X(ThaiCardText, 43) X(ThaiLetter, 44) \
    X(VietCardText, 45) X(Zodiac1, 46) X(Zodiac2, 47) X(Zodiac3, 48) X(Caps, 49) \
    X(FirstCap, 50) X(Lower, 51) X(Upper, 52) X(CharFormat, 53) X(MergeFormat, 54) \
    X(MergeFormatInet, 55)
// clang-format on
QUIREN_ENUM(GeneralFormat, QUIREN_GENERAL_FORMAT)

class GeneralFormatUtil {
public:
    GeneralFormatUtil() = delete;
    // The switch argument that names the format; null for None and for a number that is no member.
    [[nodiscard]] static String GeneralFormatToString(GeneralFormat format);
    // "alphabetic" and "roman" in any case: lower-case or upper-case by the first letter; any other
    // name without regard to case; an unknown name is None.
    [[nodiscard]] static GeneralFormat StringToGeneralFormat(const String& text);
};

}  // namespace Quiren::Tarnel::Fields
