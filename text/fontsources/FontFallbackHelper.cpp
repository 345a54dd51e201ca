#include "text/fontsources/FontFallbackHelper.h"

#include "text/fonts/sfnt/TTFont.h"

namespace Quiren {

bool FontFallbackHelper::IsGlyphMissing(int32_t codePoint, const Fonts::TTFont* font) {
    if (font == nullptr || codePoint == 0 || !font->Glyphs)
        return false;
    const Fonts::TTGlyph* glyph = font->Glyphs->GetGlyphByCharCode(codePoint);
    return glyph == nullptr || glyph == font->Glyphs->MissingGlyph();
}

bool FontFallbackHelper::KeepOriginalFontMetrics(int32_t codePoint, const Fonts::TTFont& font) {
    return font.IsUnicodeRangeFunctional(codePoint);
}

}  // namespace Quiren
