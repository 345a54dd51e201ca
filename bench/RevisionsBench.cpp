// Tracked revisions over 10^5 runs in paragraphs of ten: appending the runs while tracking (each
// one marked inserted), then accepting all of them (the marks go) or rejecting all of them (the
// runs go). All three should grow linearly with the run count.
#include <benchmark/benchmark.h>

#include "bench/BenchDocument.h"
#include "model/revisions/RevisionCollection.h"
#include "model/revisions/RevisionTracker.h"

namespace Quiren::Tarnel {
namespace {

constexpr int32_t kRunsPerParagraph = 10;

// A document whose body holds `runs` runs, each appended while tracking.
Ref<Document> BuildTracked(int32_t runs) {
    auto doc = MakeRef<Document>(false);
    auto* body =
        doc->AppendChildForLoad(MakeRef<Section>(doc.Get()))->AppendChildForLoad(MakeRef<Body>(doc.Get()));
    for (int32_t i = 0; i < runs / kRunsPerParagraph; ++i)
        body->AppendChildForLoad(MakeRef<Paragraph>(doc.Get()));
    doc->StartTrackRevisions(String(u"Bench"));
    const String text(u"run text");
    for (Node* paragraph = body->FirstChild(); paragraph; paragraph = paragraph->NextSibling())
        for (int32_t i = 0; i < kRunsPerParagraph; ++i)
            static_cast<Paragraph*>(paragraph)->AppendChild(MakeRef<Run>(doc.Get(), text).Get());
    return doc;
}

void BM_TrackRuns(benchmark::State& state) {
    const auto runs = static_cast<int32_t>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildTracked(runs));
    state.SetItemsProcessed(state.iterations() * runs);
}
BENCHMARK(BM_TrackRuns)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void Settle(benchmark::State& state, bool accept) {
    const auto runs = static_cast<int32_t>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        Ref<Document> doc = BuildTracked(runs);
        state.ResumeTiming();
        if (accept)
            doc->Revisions()->AcceptAll();
        else
            doc->Revisions()->RejectAll();
        benchmark::DoNotOptimize(doc->FirstChild());
    }
    state.SetItemsProcessed(state.iterations() * runs);
}

void BM_AcceptAll(benchmark::State& state) {
    Settle(state, true);
}
BENCHMARK(BM_AcceptAll)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_RejectAll(benchmark::State& state) {
    Settle(state, false);
}
BENCHMARK(BM_RejectAll)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Quiren::Tarnel

int main(int argc, char** argv) {
    Quiren::Tarnel::Revisions::RegisterRevisionTracking();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
