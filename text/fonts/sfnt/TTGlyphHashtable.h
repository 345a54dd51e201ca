// A font's glyph store: glyphs by index and by character code, the missing glyph and the
// replacement characters tried for a code without a glyph.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/core/Object.h"
#include "text/fonts/sfnt/TTGlyph.h"
#include "text/fontsources/data/CharacterReplacerBase.h"

namespace Quiren::Fonts {

// Filled once while the font is built, only read afterwards.
class TTGlyphHashtable : public Object {
public:
    explicit TTGlyphHashtable(int32_t capacity);

    // Replaces a glyph of the same index.
    void AddGlyph(const Ref<TTGlyph>& glyph);
    // The glyph keeps the first non-zero code mapped to it as its own. An index never added raises
    // the key-not-found error.
    void AddCharCodeMapping(int32_t charCode, int32_t glyphIndex);

    // Drops every character code mapped to one of the glyphs, in one pass over the map.
    void RemoveCharCodesOfGlyphs(const std::unordered_set<int32_t>& glyphIndices);

    [[nodiscard]] TTGlyph* GetGlyphByIndex(int32_t glyphIndex) const;
    [[nodiscard]] TTGlyph* FetchGlyphByIndex(int32_t glyphIndex) const;
    // The code's own glyph, else the glyph of the first replacement candidate mapped; null if none.
    [[nodiscard]] TTGlyph* GetGlyphByCharCode(int32_t charCode) const;
    [[nodiscard]] TTGlyph* FetchGlyphByCharCode(int32_t charCode) const;
    // The missing glyph's index when nothing is found (a missing glyph must be set).
    [[nodiscard]] int32_t CharCodeToGlyphId(int32_t charCode) const;
    [[nodiscard]] bool ContainsCharCode(int32_t charCode, bool useReplacements = true) const;
    [[nodiscard]] std::vector<int32_t> GetCharacterReplacements(int32_t charCode) const;

    [[nodiscard]] const std::unordered_map<int32_t, Ref<TTGlyph>>& Glyphs() const noexcept { return glyphs_; }
    [[nodiscard]] const std::unordered_map<int32_t, Ref<TTGlyph>>& CharMap() const noexcept {
        return charMap_;
    }
    [[nodiscard]] TTGlyph* MissingGlyph() const noexcept { return missingGlyph_.Get(); }
    void SetMissingGlyph(Ref<TTGlyph> glyph) noexcept { missingGlyph_ = std::move(glyph); }
    void SetReplacers(std::vector<Ref<CharacterReplacerBase>> replacers) {
        replacers_ = std::move(replacers);
    }

private:
    std::unordered_map<int32_t, Ref<TTGlyph>> glyphs_;
    std::unordered_map<int32_t, Ref<TTGlyph>> charMap_;
    Ref<TTGlyph> missingGlyph_;
    std::vector<Ref<CharacterReplacerBase>> replacers_;
};

}  // namespace Quiren::Fonts
