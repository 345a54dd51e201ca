// `CharacterClassifier`: small script, number and punctuation tests on single characters, for run
// splitting, line breaking, word counting and the writers. All ranges include both ends.
#pragma once

#include <cstdint>

#include "text/unicode/UnicodeUtil.h"

namespace Quiren {

class CharacterClassifier {
public:
    CharacterClassifier() = delete;

    // A decimal digit of any script, by the platform's current character data.
    static bool IsDecimalDigit(char16_t ch) noexcept;
    static constexpr bool IsEuropeanNumeral(char16_t ch) noexcept { return ch >= u'0' && ch <= u'9'; }
    // Upper- and lower-case letters only (general categories Lu and Ll).
    static bool IsLetter(char16_t ch) noexcept;
    // Open, close, initial, final and other punctuation; connectors and dashes are not.
    static bool IsPunctuation(char16_t ch) noexcept;
    static constexpr bool IsMathematicalOperators(char16_t ch) noexcept {
        return ch >= 0x2200 && ch <= 0x22FF;
    }
    static constexpr bool IsHebrew(char16_t ch) noexcept {
        return (ch >= 0x0590 && ch <= 0x05FF) || (ch >= 0xFB1D && ch <= 0xFB4F);
    }
    static constexpr bool IsArabic(char16_t ch) noexcept { return UnicodeUtil::IsArabicCharacter(ch); }
    static constexpr bool IsRtlScript(char16_t ch) noexcept { return IsHebrew(ch) || IsArabic(ch); }
    static constexpr bool IsCommonNumeralSeparator(char16_t ch) noexcept {
        return ch == u',' || ch == u'.' || ch == u':';
    }
    static constexpr bool IsArabicNumeralSeparator(char16_t ch) noexcept {
        return ch == 0x060C || ch == 0x066B || ch == 0x066C;
    }
    static constexpr bool IsHebrewNumeralSeparator(char16_t ch) noexcept {
        return ch == u'%' || ch == u'+' || ch == u'-' || ch == u'/';
    }
    static constexpr bool IsNumeralSeparator(char16_t ch, bool includeHebrew) noexcept {
        return IsCommonNumeralSeparator(ch) || IsArabicNumeralSeparator(ch) ||
               (includeHebrew && IsHebrewNumeralSeparator(ch));
    }

    // CJK in the basic plane: radicals to Yi (U+2E80-U+A4CF), Hangul Jamo Extended-A, Hangul
    // syllables and Jamo Extended-B, compatibility ideographs, compatibility forms, and half- and
    // full-width forms.
    static constexpr bool IsCjk(int32_t cp) noexcept {
        return (cp >= 0x2E80 && cp <= 0xA4CF) || (cp >= 0xA960 && cp <= 0xA97F) ||
               (cp >= 0xAC00 && cp <= 0xD7FF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
               (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFFEF);
    }
    static constexpr bool IsCjk(char16_t ch) noexcept { return IsCjk(static_cast<int32_t>(ch)); }
    // CJK above the basic plane: ideograph extensions B to E and the compatibility supplement.
    static constexpr bool IsSurrogateCjk(int32_t codePoint) noexcept {
        return (codePoint >= 0x20000 && codePoint <= 0x2A6DF) ||
               (codePoint >= 0x2A700 && codePoint <= 0x2CEAF) ||
               (codePoint >= 0x2F800 && codePoint <= 0x2FA1F);
    }
    // Hangul Jamo Extended-A and the Hangul syllables (not Jamo Extended-B from U+D7B0).
    static constexpr bool IsKorean(char16_t ch) noexcept {
        return (ch >= 0xA960 && ch <= 0xA97F) || (ch >= 0xAC00 && ch <= 0xD7AF);
    }
    static constexpr bool IsThai(char16_t ch) noexcept { return ch >= 0x0E00 && ch <= 0x0E7F; }
};

}  // namespace Quiren
