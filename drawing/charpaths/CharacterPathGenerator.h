// The outlines of a font's glyphs as paths in points at a size, y down, the glyph origin at (0, 0).
#pragma once

#include <map>
#include <vector>

#include "drawing/paths/DrPath.h"
#include "text/fontsources/DrFont.h"
#include "text/shaping/Cluster.h"

namespace Quiren::Drawing {

// Every outline is made once, in the constructor; queries hand out clones.
class CharacterPathGenerator {
public:
    // The list must hold no repeats. Simplifying and smoothing are not available yet (the
    // not-supported error).
    CharacterPathGenerator(Ref<DrFont> font, std::vector<int32_t> glyphIds, bool simplify = false,
                           bool smooth = false);
    CharacterPathGenerator(const Ref<Fonts::TTFont>& font, float sizePoints, int32_t glyphId);
    CharacterPathGenerator(Ref<DrFont> font, const String& text, bool simplify, bool smooth);
    CharacterPathGenerator(Ref<DrFont> font, const std::vector<Ref<Shaping::Cluster>>& clusters,
                           bool simplify, bool smooth);
    CharacterPathGenerator(const Ref<Fonts::TTFont>& font, float sizePoints, const String& text,
                           bool simplify, bool smooth);

    // A clone, or null for an id without an outline.
    [[nodiscard]] Ref<DrPath> GetPathByGlyphId(int32_t glyphId) const;
    [[nodiscard]] Ref<DrPath> GetPathByCharCode(int32_t charCode) const;
    // With replacements; the missing glyph's index for a code without a glyph.
    [[nodiscard]] int32_t CharCodeToGlyphId(int32_t charCode) const;

    [[nodiscard]] static Ref<DrFont> CreateDrFont(const Ref<Fonts::TTFont>& font, float sizePoints);
    // Distinct glyphs of the text's code points, in first-appearance order.
    [[nodiscard]] static std::vector<int32_t> TextToGlyphs(const Fonts::TTFont& font, const String& text);
    [[nodiscard]] static std::vector<int32_t> ClustersToGlyphs(
        const std::vector<Ref<Shaping::Cluster>>& clusters);
    [[nodiscard]] static int32_t GlyphIdToCharCode(const Fonts::TTFont& font, int32_t glyphId);
    // False only for the one family whose stored outlines need the system library.
    [[nodiscard]] static bool CanParseFont(const Fonts::TTFont& font);

private:
    void CreateOutlines();
    void ParseGlyphs();
    [[nodiscard]] String GetTextForSystemLibrary() const;

    Ref<DrFont> font_;
    std::vector<int32_t> glyphIds_;
    std::map<int32_t, Ref<DrPath>> outlines_;
};

}  // namespace Quiren::Drawing
