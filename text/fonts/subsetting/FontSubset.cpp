#include "text/fonts/subsetting/FontSubset.h"

#include "base/core/Exceptions.h"
#include "base/core/MemoryStream.h"
#include "base/core/Stream.h"
#include "base/io/StreamUtil.h"
#include "text/fonts/sfnt/SfntBuilder.h"
#include "text/fonts/sfnt/SfntReader.h"
#include "text/fonts/sfnt/TTFontFiler.h"
#include "text/fonts/subsetting/PsUtil.h"
#include "text/fonts/subsetting/TTFontSubsetter.h"
#include "text/fonts/subsetting/Woff.h"
#include "text/unicode/StringUtf32Enumerator.h"

namespace Quiren::Fonts {

namespace {

// Only the compact kind (Type 42) and the CFF kind (FontSet) have a PostScript form.
[[noreturn]] void NoPostScriptForm() {
    throw NotSupportedException(
        u"True Type simple subset is not supported in PostScript use True Type Compact subset instead.");
}

// The map's keys, each mapped to itself.
Ref<GlyphMap> IdentitySet(const GlyphMap& map) {
    auto set = MakeRef<GlyphMap>();
    for (int32_t i = 0; i < map.Count(); ++i)
        set->Append(map.GetKey(i), map.GetKey(i));
    return set;
}

}  // namespace

Ref<FontSubsetBase> FontSubsetBase::Create(const Ref<TTFont>& font, bool full, bool bareCff, bool fixOs2) {
    if (full)
        return MakeRef<FontSubsetFull>(font);
    if (font->IsCff)
        return MakeRef<FontSubsetCff>(font, bareCff);
    return MakeRef<FontSubsetTrueTypeCompact>(font, fixOs2);
}

Ref<FontSubsetBase> FontSubsetBase::CreateSimple(const Ref<TTFont>& font, bool fixOs2) {
    if (font->IsCff)
        return MakeRef<FontSubsetCff>(font, false);
    return MakeRef<FontSubsetTrueTypeSimple>(font, fixOs2);
}

int32_t FontSubsetBase::AddGlyph(int32_t sourceGlyphId) {
    int32_t index = glyphs_->IndexOfKey(sourceGlyphId);
    if (index >= 0)
        return glyphs_->GetByIndex(index);
    if (font_->Glyphs->GetGlyphByIndex(sourceGlyphId) == nullptr)
        return glyphs_->Item(0);
    int32_t output = GetNewGlyphIndex(sourceGlyphId);
    glyphs_->Add(sourceGlyphId, output);
    return output;
}

void FontSubsetBase::AddCharMapping(int32_t codePoint, int32_t outputGlyphId) {
    if (!charMap_->ContainsKey(codePoint))
        charMap_->Add(codePoint, outputGlyphId);
}

int32_t FontSubsetBase::AddChar(int32_t codePoint) {
    int32_t index = charMap_->IndexOfKey(codePoint);
    if (index >= 0)
        return charMap_->GetByIndex(index);
    int32_t output = AddGlyph(font_->Glyphs->FetchGlyphByCharCode(codePoint)->GlyphIndex());
    AddCharMapping(codePoint, output);
    return output;
}

void FontSubsetBase::AddText(const String& text) {
    StringUtf32Enumerator codes(text);
    while (codes.MoveNext())
        (void)AddChar(codes.Current());
}

void FontSubsetBase::AddMissingGlyphToSubset() {
    TTGlyph* missing = font_->Glyphs->MissingGlyph();
    AddCharMapping(missing->CharCode(), AddGlyph(missing->GlyphIndex()));
}

FontSubsetTrueTypeCompact::FontSubsetTrueTypeCompact(Ref<TTFont> font, bool fixOs2Compatibility)
    : FontSubsetBase(std::move(font)), fixOs2_(fixOs2Compatibility) {
    AddMissingGlyphToSubset();
}

void FontSubsetTrueTypeCompact::WriteToStream(Stream* output) {
    SfntBuilder builder;
    TTFontSubsetter::SubsetTrueTypeFontCompact(*font_, charMap_, *glyphs_, output, builder, fixOs2_);
}

void FontSubsetTrueTypeCompact::WriteToStreamAsWoff(Stream* output) {
    WoffBuilder builder;
    TTFontSubsetter::SubsetTrueTypeFontCompact(*font_, charMap_, *glyphs_, output, builder, fixOs2_);
}

void FontSubsetTrueTypeCompact::WriteToStreamAsPostScript(Stream* output) {
    TTFontSubsetter::SubsetTrueTypeFontType42(font_, charMap_, *glyphs_, output);
}

FontSubsetTrueTypeSimple::FontSubsetTrueTypeSimple(Ref<TTFont> font, bool fixOs2Compatibility)
    : FontSubsetBase(std::move(font)), fixOs2_(fixOs2Compatibility) {
    AddMissingGlyphToSubset();
}

void FontSubsetTrueTypeSimple::WriteToStream(Stream* output) {
    SfntBuilder builder;
    TTFontSubsetter::SubsetTrueTypeFontSimple(*font_, *IdentitySet(*glyphs_), output, builder, fixOs2_);
}

void FontSubsetTrueTypeSimple::WriteToStreamAsWoff(Stream* output) {
    WoffBuilder builder;
    TTFontSubsetter::SubsetTrueTypeFontSimple(*font_, *IdentitySet(*glyphs_), output, builder, fixOs2_);
}

void FontSubsetTrueTypeSimple::WriteToStreamAsPostScript(Stream*) {
    NoPostScriptForm();
}

FontSubsetCff::FontSubsetCff(Ref<TTFont> font, bool writeBareCff)
    : FontSubsetBase(std::move(font)), writeBareCff_(writeBareCff) {
    AddMissingGlyphToSubset();
}

void FontSubsetCff::WriteToStream(Stream* output) {
    SfntBuilder builder;
    TTFontSubsetter::SubsetCffFont(*font_, *IdentitySet(*glyphs_), output, writeBareCff_, builder);
}

void FontSubsetCff::WriteToStreamAsWoff(Stream* output) {
    WoffBuilder builder;
    TTFontSubsetter::SubsetCffFont(*font_, *IdentitySet(*glyphs_), output, writeBareCff_, builder);
}

void FontSubsetCff::WriteToStreamAsPostScript(Stream* output) {
    Ref<MemoryStream> data = MemoryStream::Create();
    WriteToStream(data.Get());
    PsUtil::WriteCffFontSet(*font_, data->ToArray(), output);
}

FontSubsetFull::FontSubsetFull(Ref<TTFont> font) : FontSubsetBase(std::move(font)) {
    CreateFullMapping();
}

void FontSubsetFull::CreateFullMapping() {
    // Sorted once: the glyph store's maps are unordered.
    std::vector<int32_t> ids;
    ids.reserve(font_->Glyphs->Glyphs().size());
    for (const auto& entry : font_->Glyphs->Glyphs())
        ids.push_back(entry.first);
    std::sort(ids.begin(), ids.end());
    for (int32_t id : ids)
        (void)AddGlyph(id);
    std::vector<std::pair<int32_t, int32_t>> codes;
    codes.reserve(font_->Glyphs->CharMap().size());
    for (const auto& entry : font_->Glyphs->CharMap())
        codes.emplace_back(entry.first, entry.second->GlyphIndex());
    std::sort(codes.begin(), codes.end());
    for (auto [code, id] : codes)
        AddCharMapping(code, id);
}

void FontSubsetFull::WriteToStream(Stream* output) {
    if (font_->IsTtc()) {
        TTFontFiler::ExtractFontFromTtc(*font_, output);
        return;
    }
    if (font_->PhysicalData && font_->PhysicalData->IsVariation()) {
        SfntBuilder builder;
        TTFontSubsetter::GenerateStaticVariableFontInstance(*font_, output, builder);
        return;
    }
    Ref<Stream> source = font_->Data()->OpenStream();
    try {
        IO::StreamUtil::CopyStream(source.Get(), output);
    } catch (...) {
        source->Close();
        throw;
    }
    source->Close();
}

void FontSubsetFull::WriteToStreamAsWoff(Stream* output) {
    if (font_->PhysicalData && font_->PhysicalData->IsVariation()) {
        WoffBuilder builder;
        TTFontSubsetter::GenerateStaticVariableFontInstance(*font_, output, builder);
        return;
    }
    Ref<MemoryStream> sfnt = MemoryStream::Create();
    WriteToStream(sfnt.Get());
    sfnt->SetPosition(0);
    WriteWoffStream(sfnt.Get(), output);
}

void FontSubsetFull::WriteWoffStream(Stream* sfntInput, Stream* output) {
    SfntReader reader(sfntInput);
    reader.ReadHeader();
    WoffBuilder builder(reader.OffsetTable().Version);
    for (const String& tag : reader.TableRecordEntries().Keys())
        builder.AddTable(tag, reader.ReadTable(tag));
    builder.WriteFileToStream(output);
}

void FontSubsetFull::WriteToStreamAsPostScript(Stream*) {
    NoPostScriptForm();
}

}  // namespace Quiren::Fonts
