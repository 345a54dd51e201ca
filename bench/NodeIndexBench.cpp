// The node text index over 10^4 to 3·10^5 runs: building the index of a body, looking every
// entry up by offset, and reading the text through its chunks. Each should grow linearly (the
// lookups as n log n).
#include <benchmark/benchmark.h>

#include "bench/BenchDocument.h"

#include "model/nodes/ChunkedString.h"
#include "model/nodes/NodeIndexer.h"

namespace Quiren::Tarnel {
namespace {

constexpr int32_t kRunsPerParagraph = 10;

void BM_NodeIndexerUpdate(benchmark::State& state) {
    Ref<Document> doc = Bench::BuildDocument(static_cast<int32_t>(state.range(0)), kRunsPerParagraph);
    for (auto _ : state) {
        NodeIndexer indexer(doc->FirstSection()->Body());
        indexer.Update();
        benchmark::DoNotOptimize(indexer.Text().Length());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_NodeIndexerUpdate)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond);

void BM_NodeIndexLookup(benchmark::State& state) {
    Ref<Document> doc = Bench::BuildDocument(static_cast<int32_t>(state.range(0)), kRunsPerParagraph);
    NodeIndexer indexer(doc->FirstSection()->Body());
    indexer.Update();
    int32_t length = indexer.Text().Length();
    for (auto _ : state) {
        // A stride through the text, so each lookup misses the cache.
        for (int32_t offset = 0; offset < length; offset += 7)
            benchmark::DoNotOptimize(indexer.GetNodeByPosition(offset));
    }
    state.SetItemsProcessed(state.iterations() * (length / 7));
}
BENCHMARK(BM_NodeIndexLookup)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond);

void BM_ChunkedStringSequentialRead(benchmark::State& state) {
    Ref<Document> doc = Bench::BuildDocument(static_cast<int32_t>(state.range(0)), kRunsPerParagraph);
    NodeIndexer indexer(doc->FirstSection()->Body());
    indexer.Update();
    ChunkedString& text = indexer.Text();
    for (auto _ : state) {
        uint32_t sum = 0;
        for (int32_t offset = 0; offset < text.Length(); ++offset)
            sum += text[offset];
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * text.Length());
}
BENCHMARK(BM_ChunkedStringSequentialRead)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(300000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Quiren::Tarnel

BENCHMARK_MAIN();
