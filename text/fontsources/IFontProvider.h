// How font code reaches the fonts of a document or of the system: a font by name without
// substitution, a font by name with substitution, and a fallback font for one character.
#pragma once

#include <cstdint>

#include "text/fonts/sfnt/TTFont.h"

namespace Quiren {

class IFontProvider {
public:
    virtual ~IFontProvider() = default;
    // The named font without any substitution, or null.
    virtual Ref<Fonts::TTFont> GetTTFont(const String& name, int32_t style) = 0;
    // The named font or a substitute; never null (it fails when no font at all is available).
    virtual Ref<Fonts::TTFont> FetchTTFont(const String& name, int32_t style) = 0;
    // A font that has a glyph for the code point, chosen by the fallback rules, or null.
    virtual Ref<Fonts::TTFont> GetFallbackFont(const Fonts::TTFont& baseFont, int32_t codePoint,
                                               bool useReplacements) = 0;
};

}  // namespace Quiren
