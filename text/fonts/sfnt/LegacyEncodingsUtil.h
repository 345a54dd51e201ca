// Unicode mappings for old Hebrew and Arabic fonts, which keep their glyphs under private legacy
// codes (Hebrew at U+F000 + byte, simplified Arabic at U+F100 + byte, traditional Arabic at
// U+F200 + byte). Each process adds the Unicode letters (and, for Arabic, their positional
// presentation forms) to the glyph store, pointing at the legacy glyphs.
#pragma once

#include <cstdint>
#include <span>
#include <utility>

#include "text/fonts/sfnt/TTGlyphHashtable.h"
#include "text/unicode/UnicodeArabicShapingResolver.h"

namespace Quiren::Fonts {

class LegacyEncodingsUtil {
public:
    LegacyEncodingsUtil() = delete;

    static constexpr int32_t kHebrewBase = 0xF000;
    static constexpr int32_t kArabicSimplifiedBase = 0xF100;
    static constexpr int32_t kArabicTraditionalBase = 0xF200;
    // Arabic tables are indexed by letter - U+0620.
    static constexpr int32_t kArabicTableSize = 64;
    static constexpr char16_t kArabicTableStart = 0x0620;
    // The Hebrew table covers legacy bytes 0x20 .. 0xFF.
    static constexpr int32_t kHebrewTableSize = 224;
    static constexpr int32_t kHebrewFirstByte = 0x20;

    static void ProcessArabicSimplified(TTGlyphHashtable& glyphs);
    static void ProcessArabicTraditional(TTGlyphHashtable& glyphs);
    static void ProcessHebrew(TTGlyphHashtable& glyphs);

    // For each non-zero entry i: maps the entry's code point to the glyph at base + i.
    static void ProcessTable(TTGlyphHashtable& glyphs, int32_t base, std::span<const char16_t> table);
    // For each non-zero byte at i: the letter U+0620 + i in `form` to the glyph at base + byte.
    static void ProcessArabicTable(TTGlyphHashtable& glyphs, int32_t base, std::span<const uint8_t> table,
                                   LetterForm form);
    static void ProcessArabicChar(TTGlyphHashtable& glyphs, int32_t legacyCode, char16_t letter,
                                  LetterForm form);
    // Each (code point, byte) pair maps the code point to the glyph at base + byte.
    static void ProcessDictionary(TTGlyphHashtable& glyphs, int32_t base,
                                  std::span<const std::pair<char16_t, uint8_t>> map);
    // Maps `codePoint` to the glyph of `legacyCode`; nothing when the store has none.
    static void ProcessChar(TTGlyphHashtable& glyphs, int32_t legacyCode, int32_t codePoint);
};

}  // namespace Quiren::Fonts
