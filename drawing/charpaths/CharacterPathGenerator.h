// The outlines of a font's glyphs as paths in points at a size, y down, the glyph origin at (0, 0).
#pragma once

#include <map>
#include <vector>

#include "drawing/paths/DrPath.h"
#include "text/fontsources/DrFont.h"
#include "text/shaping/Cluster.h"

namespace Quiren::Fonts {
class FontSubsetBase;
}

namespace Quiren::Drawing {

// Every outline is made once, in the constructor; queries hand out clones.
class CharacterPathGenerator {
public:
    // The list must hold no repeats. Outlines are simplified (coarse) and then smoothed as asked,
    // in font units, before they are scaled to the size.
    CharacterPathGenerator(Ref<DrFont> font, std::vector<int32_t> glyphIds, bool simplify = false,
                           bool smooth = false);
    CharacterPathGenerator(const Ref<Fonts::TTFont>& font, float sizePoints, int32_t glyphId);
    CharacterPathGenerator(Ref<DrFont> font, const String& text, bool simplify, bool smooth);
    CharacterPathGenerator(Ref<DrFont> font, const std::vector<Ref<Shaping::Cluster>>& clusters,
                           bool simplify, bool smooth);
    CharacterPathGenerator(const Ref<Fonts::TTFont>& font, float sizePoints, const String& text,
                           bool simplify, bool smooth);
    // The glyphs a subset holds, at a size.
    CharacterPathGenerator(Fonts::FontSubsetBase& subset, float sizePoints, bool simplify, bool smooth);

    // A clone, or null for an id without an outline.
    [[nodiscard]] Ref<DrPath> GetPathByGlyphId(int32_t glyphId) const;
    [[nodiscard]] Ref<DrPath> GetPathByCharCode(int32_t charCode) const;
    // With replacements; the missing glyph's index for a code without a glyph.
    [[nodiscard]] int32_t CharCodeToGlyphId(int32_t charCode) const;

    [[nodiscard]] static Ref<DrFont> CreateDrFont(const Ref<Fonts::TTFont>& font, float sizePoints);
    // Distinct glyphs of the text's code points, in first-appearance order.
    [[nodiscard]] static std::vector<int32_t> TextToGlyphs(const Fonts::TTFont& font, const String& text);
    // The subset's source glyph ids, ascending.
    [[nodiscard]] static std::vector<int32_t> GetGlyphsFromSubset(Fonts::FontSubsetBase& subset);
    [[nodiscard]] static std::vector<int32_t> ClustersToGlyphs(
        const std::vector<Ref<Shaping::Cluster>>& clusters);
    [[nodiscard]] static int32_t GlyphIdToCharCode(const Fonts::TTFont& font, int32_t glyphId);
    // False only for the one family whose stored outlines need the system library.
    [[nodiscard]] static bool CanParseFont(const Fonts::TTFont& font);

private:
    void CreateOutlines();
    void ParseGlyphs();
    [[nodiscard]] String GetTextForSystemLibrary() const;
    [[nodiscard]] Ref<DrPath> Process(Ref<DrPath> path) const;

    Ref<DrFont> font_;
    std::vector<int32_t> glyphIds_;
    std::map<int32_t, Ref<DrPath>> outlines_;
    bool simplify_ = false;
    bool smooth_ = false;
};

}  // namespace Quiren::Drawing
