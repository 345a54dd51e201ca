// Walking 10^5 runs through the live node collection: by ascending index (the cached position
// makes each step constant), by enumerator, and counting.
#include <benchmark/benchmark.h>

#include "bench/BenchDocument.h"

#include "model/document/Document.h"
#include "model/nodes/Body.h"
#include "model/nodes/NodeCollection.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"
#include "model/nodes/Section.h"

namespace Quiren::Tarnel {
namespace {

constexpr int32_t kRuns = 100000;
constexpr int32_t kRunsPerParagraph = 10;

Ref<Document> BuildDocument() {
    return Bench::BuildDocument(kRuns, kRunsPerParagraph);
}

void BM_DeepCollectionByIndex(benchmark::State& state) {
    Ref<Document> doc = BuildDocument();
    for (auto _ : state) {
        Ref<NodeCollection> runs = doc->GetChildNodes(NodeType::Run, true);
        int64_t length = 0;
        int32_t count = runs->Count();
        for (int32_t i = 0; i < count; ++i)
            length += runs->Item(i)->GetTextLength();
        benchmark::DoNotOptimize(length);
    }
    state.SetItemsProcessed(state.iterations() * kRuns);
}
BENCHMARK(BM_DeepCollectionByIndex)->Unit(benchmark::kMillisecond);

void BM_DeepCollectionByEnumerator(benchmark::State& state) {
    Ref<Document> doc = BuildDocument();
    for (auto _ : state) {
        Ref<NodeCollection> runs = doc->GetChildNodes(NodeType::Run, true);
        NodeCollectionEnumerator e = runs->GetEnumerator();
        int64_t length = 0;
        while (e.MoveNext())
            length += e.Current()->GetTextLength();
        benchmark::DoNotOptimize(length);
    }
    state.SetItemsProcessed(state.iterations() * kRuns);
}
BENCHMARK(BM_DeepCollectionByEnumerator)->Unit(benchmark::kMillisecond);

void BM_FlatCollectionByIndex(benchmark::State& state) {
    auto doc = MakeRef<Document>(false);
    auto* paragraph = doc->AppendChildForLoad(MakeRef<Section>(doc.Get()))
                          ->AppendChildForLoad(MakeRef<Body>(doc.Get()))
                          ->AppendChildForLoad(MakeRef<Paragraph>(doc.Get()));
    for (int32_t i = 0; i < kRuns; ++i)
        paragraph->AppendChildForLoad(MakeRef<Run>(doc.Get(), String(u"x")));
    for (auto _ : state) {
        Ref<NodeCollection> runs = paragraph->GetChildNodes(NodeType::Run, false);
        int64_t length = 0;
        for (int32_t i = 0; i < kRuns; ++i)
            length += runs->Item(i)->GetTextLength();
        benchmark::DoNotOptimize(length);
    }
    state.SetItemsProcessed(state.iterations() * kRuns);
}
BENCHMARK(BM_FlatCollectionByIndex)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Quiren::Tarnel

BENCHMARK_MAIN();
