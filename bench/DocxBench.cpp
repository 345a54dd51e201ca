// DOCX save of generated documents of 10^4 and 10^5 one-run paragraphs into memory. Should grow
// linearly. Load, save and load+save of a file, each in a process of its own beside the office
// suite's conversion of the same file: bench/docx_vs_office.js.
#include <benchmark/benchmark.h>

#include "bench/BenchDocument.h"

#include "base/core/MemoryStream.h"
#include "formats/BuiltInFormats.h"
#include "model/saving/OoxmlSaveOptions.h"
#include "model/saving/SaveOutputParameters.h"

namespace Quiren::Tarnel {
namespace {

void BM_DocxSave(benchmark::State& state) {
    const auto paragraphs = static_cast<int32_t>(state.range(0));
    Ref<Document> doc = Bench::BuildDocument(paragraphs, 1);
    auto options = MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::Docx);
    int64_t bytes = 0;
    for (auto _ : state) {
        auto stream = MemoryStream::Create();
        doc->Save(stream.Get(), options.Get());
        bytes = stream->Length();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["docx_bytes"] = static_cast<double>(bytes);
    state.SetItemsProcessed(state.iterations() * paragraphs);
}
BENCHMARK(BM_DocxSave)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Quiren::Tarnel

int main(int argc, char** argv) {
    Quiren::Tarnel::RegisterBuiltInFormats();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
