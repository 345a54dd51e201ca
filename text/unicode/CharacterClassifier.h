// Script classes of single characters that pick the font slot of a character: the CJK blocks
// (ideographs, kana, Hangul, compatibility and full-width forms) and Thai.
#pragma once

#include <cstdint>

namespace Quiren {

class CharacterClassifier {
public:
    CharacterClassifier() = delete;

    // CJK in the basic plane: radicals to Yi (U+2E80-U+A4CF), Hangul Jamo Extended-A, Hangul
    // syllables and Jamo Extended-B, compatibility ideographs, compatibility forms, and half- and
    // full-width forms.
    static constexpr bool IsCjk(char16_t ch) noexcept {
        return (ch >= 0x2E80 && ch <= 0xA4CF) || (ch >= 0xA960 && ch <= 0xA97F) ||
               (ch >= 0xAC00 && ch <= 0xD7FF) || (ch >= 0xF900 && ch <= 0xFAFF) ||
               (ch >= 0xFE30 && ch <= 0xFE4F) || (ch >= 0xFF00 && ch <= 0xFFEF);
    }
    // CJK above the basic plane: ideograph extensions B to E and the compatibility supplement.
    static constexpr bool IsSurrogateCjk(int32_t codePoint) noexcept {
        return (codePoint >= 0x20000 && codePoint <= 0x2A6DF) ||
               (codePoint >= 0x2A700 && codePoint <= 0x2CEAF) ||
               (codePoint >= 0x2F800 && codePoint <= 0x2FA1F);
    }
    static constexpr bool IsThai(char16_t ch) noexcept { return ch >= 0x0E00 && ch <= 0x0E7F; }
};

}  // namespace Quiren
