// The font sources: scanning a folder of fonts into search infos (directly and through the search
// cache file), and font look-ups by name once the cache holds the family, for names present and
// absent.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "base/core/MemoryStream.h"
#include "text/fontsources/ExternalFontCache.h"
#include "text/fontsources/FontSourceCore.h"

namespace {

using namespace Quiren;

// The folders of the sample font packages: 34 faces.
class SampleFolders final : public IFontSource {
public:
    [[nodiscard]] int32_t PriorityInternal() const override { return 0; }
    [[nodiscard]] std::vector<Ref<IFontData>> GetFontDataInternal() override {
        std::vector<Ref<IFontData>> data;
        for (const char16_t* folder :
             {u"/usr/share/fonts/truetype/liberation2", u"/usr/share/fonts/truetype/dejavu",
              u"/usr/share/fonts/truetype/fanwood"})
            for (Ref<IFontData>& item :
                 FolderFontSourceCore::GetFolderFontData(String(std::u16string_view(folder)), false, nullptr))
                data.push_back(std::move(item));
        return data;
    }
};

FontSourceList Sources() {
    return {MakeRef<SampleFolders>()};
}

void FolderScan(benchmark::State& state) {
    FontSourceList sources = Sources();
    for (auto _ : state) {
        FontSearchInfoCache cache(&sources);
        benchmark::DoNotOptimize(cache.SearchInfos().size());
    }
}
BENCHMARK(FolderScan)->Unit(benchmark::kMillisecond);

void SearchCacheFileLoad(benchmark::State& state) {
    FontSourceList sources = Sources();
    FontSearchInfoCache scanned(&sources);
    auto saved = MemoryStream::Create();
    scanned.SaveXml(*saved);
    for (auto _ : state) {
        Ref<FontSearchInfoCache> cache = FontSearchInfoCache::LoadFromXml(&sources, *saved);
        benchmark::DoNotOptimize(cache->SearchInfos().size());
    }
}
BENCHMARK(SearchCacheFileLoad)->Unit(benchmark::kMillisecond);

void CachedGetFont(benchmark::State& state) {
    FontSourceList sources = Sources();
    auto cache = MakeRef<ExternalFontCache>(&sources);
    (void)cache->GetFont(u"Liberation Sans", 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(cache->GetFont(u"liberation sans", 1));
}
BENCHMARK(CachedGetFont);

// Many names the sources lack: each is looked up in the name index once, then answered from the
// family cache.
void AbsentNames(benchmark::State& state) {
    FontSourceList sources = Sources();
    auto cache = MakeRef<ExternalFontCache>(&sources);
    (void)cache->FontSearchInfos();
    std::vector<String> names;
    for (int i = 0; i < 1000; ++i)
        names.push_back(String::FromUtf8("Absent Font " + std::to_string(i)));
    for (auto _ : state)
        for (const String& name : names)
            benchmark::DoNotOptimize(cache->GetFont(name, 0));
}
BENCHMARK(AbsentNames)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
