// The font-file layer's hot paths: the glyph store of a large TrueType font built from its cmap
// and metrics, every TrueType outline of a font turned into paths, and every charstring of a CFF
// font run into outlines.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/core/FileStream.h"
#include "base/core/MemoryStream.h"
#include "text/fonts/cff/CffData.h"
#include "text/fonts/sfnt/Cmap.h"
#include "text/fonts/sfnt/FontHeader.h"
#include "text/fonts/sfnt/GlyphDataFiler.h"
#include "text/fonts/sfnt/HorizontalHeader.h"
#include "text/fonts/sfnt/MaximumProfile.h"
#include "text/fonts/sfnt/SfntReader.h"
#include "text/fonts/sfnt/TTGlyphHashtable.h"

namespace {

using namespace Quiren;
using namespace Quiren::Fonts;

ByteArray ReadFile(const std::string& path) {
    Ref<FileStream> file = FileStream::Open(String::FromUtf8(path), FileMode::Open, FileAccess::Read);
    ByteArray bytes(static_cast<int32_t>(file->Length()));
    int32_t read = 0;
    while (read < bytes.Length()) {
        int32_t n = file->Read(bytes, read, bytes.Length() - read);
        if (n <= 0)
            break;
        read += n;
    }
    return bytes;
}

struct OpenFont {
    explicit OpenFont(const std::string& path)
        : bytes(ReadFile(path)), stream(MemoryStream::Create(bytes, false)), sfnt(stream.Get()) {
        sfnt.ReadHeader();
        auto& r = sfnt.BinaryReader();
        sfnt.SeekToTable(u"maxp");
        glyphs = MaximumProfile(r).NumGlyphs;
        sfnt.SeekToTable(u"hhea");
        int32_t longMetrics = HorizontalHeader(r).NumberOfMetrics;
        sfnt.SeekToTable(u"hmtx");
        hmtx = HorizontalMetrics::Read(r, longMetrics, glyphs);
    }
    ByteArray bytes;
    Ref<MemoryStream> stream;
    SfntReader sfnt;
    int32_t glyphs = 0;
    Ref<HorizontalMetrics> hmtx;
};

void DejaVuGlyphStore(benchmark::State& state) {
    OpenFont font("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    for (auto _ : state) {
        font.sfnt.SeekToTable(u"cmap");
        Ref<Cmap> cmap = Cmap::Read(font.sfnt.BinaryReader());
        Ref<TTGlyphHashtable> store = cmap->BuildGlyphs(*font.hmtx, nullptr, font.glyphs);
        benchmark::DoNotOptimize(store->CharCodeToGlyphId(0x41));
    }
    state.SetItemsProcessed(state.iterations() * font.glyphs);
}
BENCHMARK(DejaVuGlyphStore)->Unit(benchmark::kMillisecond);

void LiberationSansOutlines(benchmark::State& state) {
    OpenFont font("/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf");
    auto& r = font.sfnt.BinaryReader();
    font.sfnt.SeekToTable(u"head");
    bool isShort = FontHeader::Read(r)->IsLocaShort();
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < font.glyphs; ++i)
        ids.push_back(i);
    for (auto _ : state) {
        GlyphDataFiler filer(r, *font.sfnt.FindEntry(u"loca"), *font.sfnt.FindEntry(u"glyf"), isShort,
                             font.hmtx);
        benchmark::DoNotOptimize(filer.GetGlyphOutlines(ids).size());
    }
    state.SetItemsProcessed(state.iterations() * font.glyphs);
}
BENCHMARK(LiberationSansOutlines)->Unit(benchmark::kMillisecond);

void FanwoodCharStrings(benchmark::State& state) {
    ByteArray bytes = ReadFile("/usr/share/fonts/truetype/fanwood/Fanwood.otf");
    Ref<MemoryStream> stream = MemoryStream::Create(bytes, false);
    SfntReader sfnt(stream.Get());
    sfnt.ReadHeader();
    sfnt.SeekToTable(u"CFF ");
    Ref<CffData> cff = CffData::Read(sfnt.BinaryReader());
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < cff->CharStringsIndex->ItemsCount(); ++i)
        ids.push_back(i);
    for (auto _ : state)
        benchmark::DoNotOptimize(cff->GetGlyphOutlines(ids).size());
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(ids.size()));
}
BENCHMARK(FanwoodCharStrings)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
