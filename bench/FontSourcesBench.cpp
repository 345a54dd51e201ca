// The font sources: scanning a folder of fonts into search infos (directly and through the search
// cache file), and font look-ups by name once the cache holds the family, for names present and
// absent; the same look-ups through a document's font provider (under the settings' lock, with the
// font table and the substitution chain) and through the system font provider.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "base/core/MemoryStream.h"
#include "model/document/Document.h"
#include "model/fonts/FontSettings.h"
#include "model/fonts/provider/DocumentFontProvider.h"
#include "text/fontsources/ExternalFontCache.h"
#include "text/fontsources/FontSettingsInternal.h"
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

// A document whose own settings search the sample folders.
Ref<Tarnel::Document> SampleDocument() {
    using namespace Quiren::Tarnel::Fonts;
    auto settings = MakeRef<FontSettings>();
    Array<String> folders(3);
    folders[0] = u"/usr/share/fonts/truetype/liberation2";
    folders[1] = u"/usr/share/fonts/truetype/dejavu";
    folders[2] = u"/usr/share/fonts/truetype/fanwood";
    settings->SetFontsFolders(folders, false);
    auto document = MakeRef<Tarnel::Document>();
    document->SetFontSettings(settings);
    return document;
}

void ProviderCachedGetFont(benchmark::State& state) {
    Ref<Tarnel::Document> document = SampleDocument();
    Tarnel::Fonts::DocumentFontProvider& provider = *document->FontProvider();
    (void)provider.GetTTFont(u"Liberation Sans", 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(provider.GetTTFont(u"liberation sans", 1));
}
BENCHMARK(ProviderCachedGetFont);

// A name the sources lack, answered by the table rule every time (the warning sent once).
void ProviderSubstitutedFetch(benchmark::State& state) {
    Ref<Tarnel::Document> document = SampleDocument();
    Tarnel::Fonts::DocumentFontProvider& provider = *document->FontProvider();
    (void)provider.FetchTTFont(u"Arial", 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(provider.FetchTTFont(u"Arial", 0));
}
BENCHMARK(ProviderSubstitutedFetch);

void SystemProviderCachedFetch(benchmark::State& state) {
    FontSourceList sources = Sources();
    SystemFontProvider provider(MakeRef<FontSettingsInternal>(sources, nullptr));
    (void)provider.FetchTTFont(u"DejaVu Sans", 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(provider.FetchTTFont(u"DejaVu Sans", 0));
}
BENCHMARK(SystemProviderCachedFetch);

}  // namespace

BENCHMARK_MAIN();
