// `UnicodeCharacterDataResolver`: the Unicode 5.1 properties of a basic-plane code unit (bidi
// class, general category, canonical combining class, decomposition type and mapping) and the
// pairwise canonical composite. A surrogate code unit is looked up as itself. The tables are built
// on first use and only read afterwards, so any thread may ask.
#pragma once

#include <cstdint>

#include "base/core/String.h"
#include "text/unicode/BidiCharacterType.h"

namespace Quiren {

// General category codes, in the order the tables store them.
enum class UnicodeGeneralCategory : uint8_t {
    Lu,
    Ll,
    Lt,
    Lm,
    Lo,
    Mn,
    Mc,
    Me,
    Nd,
    Nl,
    No,
    Pc,
    Pd,
    Ps,
    Pe,
    Pi,
    Pf,
    Po,
    Sm,
    Sc,
    Sk,
    So,
    Zs,
    Zl,
    Zp,
    Cc,
    Cf,
    Cs,
    Co,
    Cn
};

// Decomposition types: 0 canonical (or no mapping), then the compatibility tags.
enum class UnicodeDecompositionType : uint8_t {
    Canonical,
    Font,
    NoBreak,
    Initial,
    Medial,
    Final,
    Isolated,
    Circle,
    Super,
    Sub,
    Vertical,
    Wide,
    Narrow,
    Small,
    Square,
    Fraction,
    Compat
};

class UnicodeCharacterDataResolver {
public:
    UnicodeCharacterDataResolver() = delete;

    // What `Compose` answers when the pair has no composite.
    static constexpr char16_t kNoComposite = 0xFFFF;

    static BidiCharacterType GetBidiCharacterType(char16_t ch) noexcept;
    static UnicodeGeneralCategory GetUnicodeGeneralCategory(char16_t ch) noexcept;
    static uint8_t GetUnicodeCanonicalClass(char16_t ch) noexcept;
    static UnicodeDecompositionType GetUnicodeDecompositionType(char16_t ch) noexcept;

    static bool IsStrongBidiCharacterType(char16_t ch) noexcept {
        BidiCharacterType type = GetBidiCharacterType(ch);
        return type == BidiCharacterType::L || type == BidiCharacterType::R || type == BidiCharacterType::AL;
    }
    static bool IsStrongRtlBidiCharacterType(char16_t ch) noexcept {
        BidiCharacterType type = GetBidiCharacterType(ch);
        return type == BidiCharacterType::R || type == BidiCharacterType::AL;
    }
    static bool IsStrongLtrBidiCharacterType(char16_t ch) noexcept {
        return GetBidiCharacterType(ch) == BidiCharacterType::L;
    }

    // The one-level decomposition mapping (canonical or compatibility, without its tag) in UTF-16,
    // or null when the code unit has none (Hangul syllables have none).
    static String GetUnicodeDecompositionMapping(char16_t ch);
    // The code unit whose one- or two-unit mapping is (first, second), or kNoComposite. The
    // result may be a compatibility character: callers wanting canonical composition check its
    // decomposition type. Script-specific composition exclusions never compose.
    static char16_t Compose(char16_t first, char16_t second) noexcept;

    // One item of the packed record of a code unit: 0 bidi class, 1 general category, 2 combining
    // class, 3 decomposition type.
    static uint8_t GetCharDataItem(char16_t ch, int32_t item) noexcept;
};

}  // namespace Quiren
