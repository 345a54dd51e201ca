// Whether a face lacks a character, so that text must take it from a fallback face.
#pragma once

#include <cstdint>

namespace Quiren {

namespace Fonts {
class TTFont;
}

class FontFallbackHelper {
public:
    FontFallbackHelper() = delete;

    // No glyph for the code point (replacements tried), or only the missing glyph. Never for a
    // null face or code point 0, which is no character.
    [[nodiscard]] static bool IsGlyphMissing(int32_t codePoint, const Fonts::TTFont* font);
    // Whether the face claims the code point's Unicode range, so a substitute keeps its metrics.
    [[nodiscard]] static bool KeepOriginalFontMetrics(int32_t codePoint, const Fonts::TTFont& font);
};

}  // namespace Quiren
