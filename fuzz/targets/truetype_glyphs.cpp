// The TrueType glyph data of an sfnt font: every glyph record read and written back, every
// outline turned into a path, the closure of all glyphs, and a compact copy of the first ones.
#include "fuzz/FuzzStreams.h"
#include "text/fonts/sfnt/FontHeader.h"
#include "text/fonts/sfnt/GlyphDataFiler.h"
#include "text/fonts/sfnt/HorizontalHeader.h"
#include "text/fonts/sfnt/MaximumProfile.h"
#include "text/fonts/sfnt/SfntReader.h"

using namespace Quiren;
using namespace Quiren::Fonts;

namespace {
// Enough glyphs for every code path without letting one input run for long.
constexpr int32_t kMaxFuzzedGlyphs = 512;
}  // namespace

QUIREN_FUZZ_TARGET(truetype_glyphs) {
    Ref<MemoryStream> source = Fuzz::StreamOver(input);
    SfntReader sfnt(source.Get());
    if (!sfnt.TryReadHeader() || !sfnt.HasTable(u"loca") || !sfnt.HasTable(u"glyf"))
        return;
    auto& r = sfnt.BinaryReader();
    sfnt.SeekToTable(u"head");
    Ref<FontHeader> head = FontHeader::Read(r);
    sfnt.SeekToTable(u"maxp");
    MaximumProfile maxp(r);
    sfnt.SeekToTable(u"hhea");
    HorizontalHeader hhea(r);
    sfnt.SeekToTable(u"hmtx");
    Ref<HorizontalMetrics> hmtx = HorizontalMetrics::Read(r, hhea.NumberOfMetrics, maxp.NumGlyphs);
    GlyphDataFiler filer(r, *sfnt.FindEntry(u"loca"), *sfnt.FindEntry(u"glyf"), head->IsLocaShort(), hmtx);
    int32_t count = std::min(filer.OldGlyfReader().GlyphCount(), kMaxFuzzedGlyphs);
    std::vector<int32_t> ids;
    GlyphSet all;
    for (int32_t i = 0; i < count; ++i) {
        ids.push_back(i);
        all.Add(i, i);
        try {
            if (Ref<GlyfTableRecord> record = filer.ReadGlyph(i))
                (void)record->ToByteArray();
            (void)filer.OldGlyfReader().ReadGlyphBox(i);
        } catch (const Exception&) {
        }
    }
    try {
        (void)filer.GetGlyphOutlines(ids);
    } catch (const Exception&) {
    }
    (void)filer.CollectUsedGlyphIndices(all);
    GlyphSet compact;
    for (int32_t i = 0; i < std::min(count, 4); ++i)
        compact.Add(i, i);
    (void)filer.RemoveUnusedGlyphs(compact);
}
