#include "drawing/charpaths/CharacterPathGenerator.h"

#include <algorithm>
#include <unordered_set>

#include "base/core/StringBuilder.h"
#include "drawing/paths/PathSimplifier.h"
#include "text/fonts/sfnt/TTFontFiler.h"
#include "text/fonts/sfnt/TTGlyphToPath.h"
#include "text/fonts/subsetting/FontSubset.h"
#include "text/fontsources/native/FontPal.h"
#include "text/unicode/StringUtf32Enumerator.h"
#include "text/unicode/UnicodeUtil.h"

namespace Quiren::Drawing {

namespace {

// Appends ids not seen yet, keeping the first-appearance order in one pass.
class DistinctIds {
public:
    explicit DistinctIds(size_t capacity) { ids_.reserve(capacity); }
    void Add(int32_t id) {
        if (seen_.insert(id).second)
            ids_.push_back(id);
    }
    std::vector<int32_t> Take() { return std::move(ids_); }

private:
    std::vector<int32_t> ids_;
    std::unordered_set<int32_t> seen_;
};

}  // namespace

CharacterPathGenerator::CharacterPathGenerator(Ref<DrFont> font, std::vector<int32_t> glyphIds, bool simplify,
                                               bool smooth)
    : font_(std::move(font)), glyphIds_(std::move(glyphIds)), simplify_(simplify), smooth_(smooth) {
    CreateOutlines();
}

CharacterPathGenerator::CharacterPathGenerator(const Ref<Fonts::TTFont>& font, float sizePoints,
                                               int32_t glyphId)
    : CharacterPathGenerator(CreateDrFont(font, sizePoints), std::vector<int32_t>{glyphId}) {}

CharacterPathGenerator::CharacterPathGenerator(Ref<DrFont> font, const String& text, bool simplify,
                                               bool smooth)
    : CharacterPathGenerator(font, TextToGlyphs(*font->TrueTypeFont(), text), simplify, smooth) {}

CharacterPathGenerator::CharacterPathGenerator(Ref<DrFont> font,
                                               const std::vector<Ref<Shaping::Cluster>>& clusters,
                                               bool simplify, bool smooth)
    : CharacterPathGenerator(std::move(font), ClustersToGlyphs(clusters), simplify, smooth) {}

CharacterPathGenerator::CharacterPathGenerator(const Ref<Fonts::TTFont>& font, float sizePoints,
                                               const String& text, bool simplify, bool smooth)
    : CharacterPathGenerator(CreateDrFont(font, sizePoints), TextToGlyphs(*font, text), simplify, smooth) {}

CharacterPathGenerator::CharacterPathGenerator(Fonts::FontSubsetBase& subset, float sizePoints, bool simplify,
                                               bool smooth)
    : CharacterPathGenerator(CreateDrFont(subset.TrueTypeFont(), sizePoints), GetGlyphsFromSubset(subset),
                             simplify, smooth) {}

std::vector<int32_t> CharacterPathGenerator::GetGlyphsFromSubset(Fonts::FontSubsetBase& subset) {
    const Fonts::GlyphMap& glyphs = subset.Glyphs();
    std::vector<int32_t> ids;
    ids.reserve(static_cast<size_t>(glyphs.Count()));
    for (int32_t i = 0; i < glyphs.Count(); ++i)
        ids.push_back(glyphs.GetKey(i));
    return ids;
}

Ref<DrPath> CharacterPathGenerator::GetPathByGlyphId(int32_t glyphId) const {
    auto it = outlines_.find(glyphId);
    return it == outlines_.end() ? nullptr : it->second->Clone();
}

Ref<DrPath> CharacterPathGenerator::GetPathByCharCode(int32_t charCode) const {
    return GetPathByGlyphId(CharCodeToGlyphId(charCode));
}

int32_t CharacterPathGenerator::CharCodeToGlyphId(int32_t charCode) const {
    return font_->TrueTypeFont()->Glyphs->CharCodeToGlyphId(charCode);
}

Ref<DrFont> CharacterPathGenerator::CreateDrFont(const Ref<Fonts::TTFont>& font, float sizePoints) {
    return MakeRef<DrFont>(sizePoints, font ? font->Style : 0, font);
}

std::vector<int32_t> CharacterPathGenerator::TextToGlyphs(const Fonts::TTFont& font, const String& text) {
    DistinctIds ids(static_cast<size_t>(text.Length()));
    StringUtf32Enumerator codes(text);
    while (codes.MoveNext())
        ids.Add(font.Glyphs->CharCodeToGlyphId(codes.Current()));
    return ids.Take();
}

std::vector<int32_t> CharacterPathGenerator::ClustersToGlyphs(
    const std::vector<Ref<Shaping::Cluster>>& clusters) {
    DistinctIds ids(clusters.size());
    for (const Ref<Shaping::Cluster>& cluster : clusters)
        for (const Ref<Shaping::Glyph>& glyph : cluster->Glyphs())
            ids.Add(glyph->GlyphIndex());
    return ids.Take();
}

int32_t CharacterPathGenerator::GlyphIdToCharCode(const Fonts::TTFont& font, int32_t glyphId) {
    return font.Glyphs->FetchGlyphByIndex(glyphId)->CharCode();
}

bool CharacterPathGenerator::CanParseFont(const Fonts::TTFont& font) {
    return font.FamilyName.View() != u"DFKai-SB";
}

void CharacterPathGenerator::CreateOutlines() {
    if (!CanParseFont(*font_->TrueTypeFont())) {
        // Already at the size; keyed by the glyph each code maps to (a later code wins).
        for (auto& [code, path] : FontPal::GetGlyphOutlines(*font_, GetTextForSystemLibrary()))
            outlines_[CharCodeToGlyphId(code)] = Process(path);
        return;
    }
    ParseGlyphs();
}

void CharacterPathGenerator::ParseGlyphs() {
    Fonts::TTFont& font = *font_->TrueTypeFont();
    outlines_ = Fonts::TTFontFiler::GetGlyphOutlines(font, glyphIds_);
    Ref<DrMatrix> scale = Fonts::TTGlyphToPath::GetPathScaleMatrix(font_->SizePoints(), font.EmHeight);
    // Each stored outline is processed and scaled once, however often its id is listed; the
    // processors work in font units.
    for (auto& entry : outlines_) {
        if (!entry.second)
            continue;
        entry.second = Process(entry.second);
        entry.second->Transform(scale.Get());
    }
}

Ref<DrPath> CharacterPathGenerator::Process(Ref<DrPath> path) const {
    if (path && simplify_)
        path = PathSimplifier::Simplify(*path, false);
    if (path && smooth_)
        path = PathSmoother::Smooth(*path);
    return path;
}

String CharacterPathGenerator::GetTextForSystemLibrary() const {
    StringBuilder text;
    for (int32_t id : glyphIds_)
        UnicodeUtil::AppendUtf32(text, GlyphIdToCharCode(*font_->TrueTypeFont(), id));
    return text.ToString();
}

}  // namespace Quiren::Drawing
