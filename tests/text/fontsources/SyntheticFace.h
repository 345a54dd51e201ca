// Faces made in memory with exactly the metrics a test needs, for the font objects that read only
// a parsed face's fields.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <tuple>

#include "text/fonts/sfnt/TTFont.h"

namespace Quiren::Testing {

struct SyntheticFaceTraits {
    const char16_t* family = u"Synthetic";
    int32_t style = 0;
    int32_t em = 1000;
    int32_t ascent = 800;
    int32_t descent = 200;
    int32_t lineSpacing = 1100;
    bool cjk = false;
    int32_t avgCharWidth = 500;
    // The missing glyph's advances (width and height).
    int32_t missingAdvance = 600;
};

// Glyph i + 1 is the i-th (character, advance width, advance height) entry; glyph 0 is missing.
inline Ref<Fonts::TTFont> MakeSyntheticFace(
    const SyntheticFaceTraits& traits, std::initializer_list<std::tuple<int32_t, int32_t, int32_t>> glyphs) {
    auto font = MakeRef<Fonts::TTFont>();
    font->FamilyName = String(std::u16string_view(traits.family));
    font->FullFontName = font->FamilyName;
    font->Style = traits.style;
    font->EmHeight = traits.em;
    font->AvgCharWidth = traits.avgCharWidth;
    font->IsCjkMetrics = traits.cjk;
    font->OfficeLineMeasurements =
        MakeRef<FontLineMeasurements>(traits.ascent, traits.descent, traits.lineSpacing);
    font->Glyphs = MakeRef<Fonts::TTGlyphHashtable>(static_cast<int32_t>(glyphs.size()) + 1);
    auto missing = MakeRef<Fonts::TTGlyph>(0, traits.missingAdvance, 0, traits.missingAdvance, 0);
    font->Glyphs->AddGlyph(missing);
    font->Glyphs->SetMissingGlyph(missing);
    int32_t index = 1;
    for (const auto& [code, width, height] : glyphs) {
        font->Glyphs->AddGlyph(MakeRef<Fonts::TTGlyph>(index, width, 0, height, 0));
        font->Glyphs->AddCharCodeMapping(code, index);
        ++index;
    }
    return font;
}

}  // namespace Quiren::Testing
