// Building a large document with the unchecked append and walking it with a visitor.
#include <benchmark/benchmark.h>

#include "bench/BenchDocument.h"

#include "model/document/Document.h"
#include "model/nodes/Body.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"
#include "model/nodes/Section.h"

namespace Quiren::Tarnel {
namespace {

constexpr int32_t kRuns = 1000000;
constexpr int32_t kRunsPerParagraph = 10;

Ref<Document> BuildDocument() {
    return Bench::BuildDocument(kRuns, kRunsPerParagraph);
}

class LengthVisitor : public DocumentVisitor {
public:
    int64_t length = 0;
    VisitorAction VisitRun(Run* run) override {
        length += run->Text().Length();
        return VisitorAction::Continue;
    }
};

void BM_BuildDocumentForLoad(benchmark::State& state) {
    for (auto _ : state) {
        Ref<Document> doc = BuildDocument();
        benchmark::DoNotOptimize(doc.Get());
        state.PauseTiming();
        doc = nullptr;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRuns);
}
BENCHMARK(BM_BuildDocumentForLoad)->Unit(benchmark::kMillisecond);

void BM_DestroyDocument(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Ref<Document> doc = BuildDocument();
        state.ResumeTiming();
        doc = nullptr;
    }
    state.SetItemsProcessed(state.iterations() * kRuns);
}
BENCHMARK(BM_DestroyDocument)->Unit(benchmark::kMillisecond);

void BM_VisitDocument(benchmark::State& state) {
    Ref<Document> doc = BuildDocument();
    for (auto _ : state) {
        LengthVisitor visitor;
        doc->Accept(visitor);
        benchmark::DoNotOptimize(visitor.length);
    }
    state.SetItemsProcessed(state.iterations() * kRuns);
}
BENCHMARK(BM_VisitDocument)->Unit(benchmark::kMillisecond);

void BM_GetTextLength(benchmark::State& state) {
    Ref<Document> doc = BuildDocument();
    for (auto _ : state)
        benchmark::DoNotOptimize(doc->GetTextLength());
    state.SetItemsProcessed(state.iterations() * kRuns);
}
BENCHMARK(BM_GetTextLength)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Quiren::Tarnel

BENCHMARK_MAIN();
