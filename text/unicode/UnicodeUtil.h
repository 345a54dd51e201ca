// `UnicodeUtil`: code points and UTF-16, surrogates, a few script ranges, reversing and mirroring
// strings, and the Unicode block of a code point.
#pragma once

#include <cstdint>

#include "base/core/String.h"
#include "base/core/StringBuilder.h"

namespace Quiren {

class UnicodeUtil {
public:
    UnicodeUtil() = delete;

    static constexpr bool IsValidUtf32(int32_t codePoint) noexcept {
        return codePoint >= 0 && codePoint < 0x110000;
    }
    static constexpr bool IsSupplementaryPlanesCharacter(int32_t codePoint) noexcept {
        return codePoint >= 0x10000 && codePoint < 0x110000;
    }
    static constexpr bool IsSurrogate(int32_t codePoint) noexcept {
        return codePoint >= 0xD800 && codePoint < 0xE000;
    }
    static constexpr bool IsLeadSurrogate(char16_t ch) noexcept { return ch >= 0xD800 && ch <= 0xDBFF; }
    static constexpr bool IsTailSurrogate(char16_t ch) noexcept { return ch >= 0xDC00 && ch <= 0xDFFF; }

    // The code point as UTF-16: one unit, or a surrogate pair from 0x10000 up. Surrogate code
    // points are not refused (they give one unit). A value below 0 or above 0x10FFFF raises the
    // argument-out-of-range error naming "utf32Char", as do the two below.
    static String ConvertFromUtf32(int32_t codePoint);
    static void AppendUtf32(StringBuilder& builder, int32_t codePoint);
    static int32_t GetLenFromUtf32(int32_t codePoint);
    // The code point of a surrogate pair; a unit of the wrong kind raises the argument-out-of-range
    // error naming "leadSurrogate" or "tailSurrogate".
    static int32_t ConvertToUtf32(char16_t lead, char16_t tail);
    // The code point that starts at `position`: a pair combined, any other unit (a lone surrogate
    // too) as itself. Null raises the argument-null error naming "s"; a position outside the text
    // the argument-out-of-range error naming "position". `IsSurrogatePair` checks the same way.
    static int32_t ConvertToUtf32(const String& s, int32_t position);
    static bool IsSurrogatePair(const String& s, int32_t position);

    // The units in reverse order with every surrogate pair kept lead-then-tail. Null and texts
    // shorter than two units come back as they are.
    static String ReverseString(const String& s);
    // Every unit replaced by its bidi mirror; the same string when none has one.
    static String MirrorCharacters(const String& s);
    // The part before the first U+0000, or the text itself.
    static String TrimFromTerminatingNull(const String& s);

    // Arabic, Arabic Supplement, Thaana, Arabic Extended-A and the two presentation-form blocks.
    static constexpr bool IsArabicCharacter(int32_t cp) noexcept {
        return (cp >= 0x0600 && cp <= 0x06FF) || (cp >= 0x0750 && cp <= 0x077F) ||
               (cp >= 0x0780 && cp <= 0x07BF) || (cp >= 0x08A0 && cp <= 0x08FF) ||
               (cp >= 0xFB50 && cp <= 0xFDFF) || (cp >= 0xFE70 && cp <= 0xFEFF);
    }
    static constexpr bool IsThaiCharacter(int32_t cp) noexcept { return cp >= 0x0E00 && cp <= 0x0E7F; }
    static constexpr bool IsPuaCharacter(int32_t cp) noexcept {
        return (cp >= 0xE000 && cp <= 0xF8FF) || (cp >= 0xF0000 && cp <= 0xFFFFD) ||
               (cp >= 0x100000 && cp <= 0x10FFFD);
    }

    // The index of the Unicode block holding the code point in the library's fixed table of 263
    // blocks (0 Basic Latin, 11 Hebrew, 12 Arabic, ..., 262 Supplementary Private Use Area-B);
    // callers compare it with fixed numbers. A code point in a gap belongs to the block before
    // it; a negative one gives -1.
    [[nodiscard]] static int32_t GetUnicodeBlock(int32_t codePoint) noexcept;
};

}  // namespace Quiren
