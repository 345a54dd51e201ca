// Decimal numbers with the ordinal suffix of a language (1st, 1er, 1., 1º, 1-й, 1:a ...).
#pragma once

#include <cstdint>

#include "base/core/String.h"

namespace Quiren::Numbering {

class OrdinalNumber {
public:
    OrdinalNumber() = delete;

    // The suffix groups, in the order of `LocalizedOrdinalSuffix`.
    enum Group : int32_t {
        English = 0,
        FullStop = 1,
        MasculineOrdinalIndicator = 2,
        FrenchAndDutch = 3,
        Russian = 4,
        Italian = 5,
        Greek = 6,
        Danish = 7,
        Swedish = 8,
        Catalan = 9,
    };

    // The number in decimal digits followed by its English suffix.
    static String ToOrdinalNumber(int64_t number);
    static String ToLocalizedOrdinalNumber(int64_t number, int32_t lcid);
    static int32_t GetOrdinalGroup(int32_t lcid);
    // A group outside 0-9 raises the argument-out-of-range error naming "group".
    static String LocalizedOrdinalSuffix(int64_t number, int32_t lcid);
    static String SuffixOfGroup(int64_t number, int32_t lcid, int32_t group);

    static String EnglishOrdinalSuffix(int64_t number);
    static String CenterEuropeOrdinalSuffix(int64_t number, int32_t lcid);
    static String DanishOrdinalSuffix(int64_t number);
    static String SwedishOrdinalSuffix(int64_t number);
    static String CatalanOrdinalSuffix(int64_t number);
};

}  // namespace Quiren::Numbering
