// Both bidi resolvers over 10^5 characters of mixed Hebrew, Latin, digits and punctuation: the
// source-run algorithm (logical order, and with numbers adjusted into display order) and the
// paragraph resolver with its normalisation and word-processor ordering.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "text/bidi/BidiAlgorithm.h"
#include "text/bidi/BidiParagraph.h"

namespace Quiren {
namespace {

constexpr int32_t kLength = 100000;

String MixedText() {
    const std::u16string pieces[] = {u"\u05E9\u05DC\u05D5\u05DD ",
                                     u"world ",
                                     u"123-45 ",
                                     u"(a) ",
                                     u"\u05D0\u05D1, ",
                                     u"e\u0301 ",
                                     u"50% ",
                                     u"\u0628\u0627 "};
    std::u16string text;
    for (size_t i = 0; text.size() < kLength; ++i)
        text += pieces[(i * 7) % 8];
    text.resize(kLength);
    return String(text);
}

void BidiAlgorithmLogical(benchmark::State& state) {
    const String text = MixedText();
    for (auto _ : state)
        benchmark::DoNotOptimize(BidiAlgorithm::Apply(text, true));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kLength);
}
BENCHMARK(BidiAlgorithmLogical)->Unit(benchmark::kMillisecond);

void BidiAlgorithmAdjustedDisplayOrder(benchmark::State& state) {
    const std::vector<BidiSourceRun> runs{BidiSourceRun(MixedText())};
    for (auto _ : state)
        benchmark::DoNotOptimize(BidiAlgorithm::Apply(runs, true, false, true));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kLength);
}
BENCHMARK(BidiAlgorithmAdjustedDisplayOrder)->Unit(benchmark::kMillisecond);

void BidiParagraphWordOrder(benchmark::State& state) {
    const String text = MixedText();
    for (auto _ : state) {
        BidiParagraph paragraph(text, -1);
        benchmark::DoNotOptimize(paragraph.GetBidiRunsInMsWordOrder(true));
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kLength);
}
BENCHMARK(BidiParagraphWordOrder)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Quiren

BENCHMARK_MAIN();
