// Node copying over 10^4 to 3·10^5 runs: every paragraph but the last copied before the last run
// of the last one, which splits that paragraph once. Should grow linearly.
#include <benchmark/benchmark.h>

#include "bench/BenchDocument.h"

#include "model/nodes/NodeCopier.h"

namespace Quiren::Tarnel {
namespace {

constexpr int32_t kRunsPerParagraph = 10;

void BM_NodeCopierWholeBody(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Ref<Document> doc = Bench::BuildDocument(static_cast<int32_t>(state.range(0)), kRunsPerParagraph);
        Body* body = doc->FirstSection()->Body();
        auto* last = static_cast<CompositeNode*>(body->LastChild());
        state.ResumeTiming();
        NodeCopier::Copy(NodeRange(body->FirstChild(), last->PreviousSibling()), last->LastChild());
        benchmark::DoNotOptimize(body->LastChild());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_NodeCopierWholeBody)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Quiren::Tarnel

BENCHMARK_MAIN();
