// `UnicodeArabicShapingResolver`: the Arabic joining type of a code unit and the presentation form
// of an Arabic letter in a position of a word. Built on first use, then read-only.
#pragma once

#include <cstdint>

namespace Quiren {

// The position of a letter in its joined group.
enum class LetterForm : int32_t { Initial = 0, Medial = 1, Final = 2, Isolated = 3 };

// Joining type codes; left-joining (1) does not occur in the data.
enum class ArabicJoiningType : int32_t {
    RightJoining = 0,
    LeftJoining = 1,
    DualJoining = 2,
    JoinCausing = 3,
    NonJoining = 4,
    Transparent = 5,
};

class UnicodeArabicShapingResolver {
public:
    UnicodeArabicShapingResolver() = delete;

    // The listed letters' types; otherwise transparent for general categories Mn, Me and Cf and
    // non-joining for everything else.
    static ArabicJoiningType GetArabicShapeJoiningType(char16_t ch) noexcept;
    // The presentation form of `letter` in `form`, or the letter itself when it has none.
    static char16_t GetArabicCharacterByLetterForm(char16_t letter, LetterForm form) noexcept;
};

}  // namespace Quiren
