#include "text/fonts/sfnt/TTGlyphHashtable.h"

#include <algorithm>

#include "base/core/Exceptions.h"

namespace Quiren::Fonts {

namespace {
// Reserving beyond this is left to growth: the capacity comes from a font's glyph count.
constexpr int32_t kMaxReservedGlyphs = 65536;
}  // namespace

TTGlyphHashtable::TTGlyphHashtable(int32_t capacity) {
    size_t reserved = static_cast<size_t>(std::clamp(capacity, 0, kMaxReservedGlyphs));
    glyphs_.reserve(reserved);
    charMap_.reserve(reserved);
}

void TTGlyphHashtable::AddGlyph(const Ref<TTGlyph>& glyph) {
    glyphs_[glyph->GlyphIndex()] = glyph;
}

void TTGlyphHashtable::AddCharCodeMapping(int32_t charCode, int32_t glyphIndex) {
    auto found = glyphs_.find(glyphIndex);
    if (found == glyphs_.end())
        throw KeyNotFoundException();
    const Ref<TTGlyph>& glyph = found->second;
    charMap_[charCode] = glyph;
    if (glyph->CharCode() == 0)
        glyph->SetCharCode(charCode);
}

void TTGlyphHashtable::RemoveCharCodesOfGlyphs(const std::unordered_set<int32_t>& glyphIndices) {
    std::erase_if(charMap_, [&glyphIndices](const auto& entry) {
        return glyphIndices.contains(entry.second->GlyphIndex());
    });
}

TTGlyph* TTGlyphHashtable::GetGlyphByIndex(int32_t glyphIndex) const {
    auto found = glyphs_.find(glyphIndex);
    return found == glyphs_.end() ? nullptr : found->second.Get();
}

TTGlyph* TTGlyphHashtable::FetchGlyphByIndex(int32_t glyphIndex) const {
    TTGlyph* glyph = GetGlyphByIndex(glyphIndex);
    return glyph ? glyph : missingGlyph_.Get();
}

std::vector<int32_t> TTGlyphHashtable::GetCharacterReplacements(int32_t charCode) const {
    std::vector<int32_t> candidates;
    for (const auto& replacer : replacers_)
        replacer->Replace(charCode, candidates);
    return candidates;
}

TTGlyph* TTGlyphHashtable::GetGlyphByCharCode(int32_t charCode) const {
    auto found = charMap_.find(charCode);
    if (found != charMap_.end())
        return found->second.Get();
    for (int32_t candidate : GetCharacterReplacements(charCode)) {
        auto replaced = charMap_.find(candidate);
        if (replaced != charMap_.end())
            return replaced->second.Get();
    }
    return nullptr;
}

TTGlyph* TTGlyphHashtable::FetchGlyphByCharCode(int32_t charCode) const {
    TTGlyph* glyph = GetGlyphByCharCode(charCode);
    return glyph ? glyph : missingGlyph_.Get();
}

int32_t TTGlyphHashtable::CharCodeToGlyphId(int32_t charCode) const {
    TTGlyph* glyph = FetchGlyphByCharCode(charCode);
    if (!glyph)
        throw InvalidOperationException();
    return glyph->GlyphIndex();
}

bool TTGlyphHashtable::ContainsCharCode(int32_t charCode, bool useReplacements) const {
    if (useReplacements)
        return GetGlyphByCharCode(charCode) != nullptr;
    return charMap_.count(charCode) != 0;
}

}  // namespace Quiren::Fonts
