// Per-glyph boxes and advances of a font at a size, for renderers that place glyphs one by one.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "base/core/String.h"
#include "text/fonts/sfnt/GlyphMetrics.h"
#include "text/fontsources/DrFont.h"

namespace Quiren {

// Measures every listed glyph once, in the constructor. TrueType outlines are measured by the font
// reader from the glyph table; CFF outlines by the box of their drawn path. Ids the face does not
// have get no metrics.
class GlyphMetricsExtractor {
public:
    // `font` must not be null.
    GlyphMetricsExtractor(Ref<DrFont> font, std::vector<int32_t> glyphIds);
    // One glyph of the face at a size, in the face's own style.
    GlyphMetricsExtractor(const Ref<Fonts::TTFont>& font, float sizePoints, int32_t glyphId);
    // The distinct glyphs of the text's code points, in first-appearance order.
    GlyphMetricsExtractor(Ref<DrFont> font, const String& text);

    // Null when the glyph was not measured.
    [[nodiscard]] Fonts::GlyphMetrics* GetMetricsByGlyphId(int32_t glyphId) const;
    // The code point is mapped to its glyph (replacements, then the missing glyph) first.
    [[nodiscard]] Fonts::GlyphMetrics* GetMetricsByCharCode(int32_t codePoint) const;

private:
    void Extract();
    void ExtractCff();

    Ref<DrFont> font_;
    std::vector<int32_t> glyphIds_;
    std::map<int32_t, Ref<Fonts::GlyphMetrics>> metrics_;
};

}  // namespace Quiren
