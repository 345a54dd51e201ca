// The format detectors run a text reader over the start of every document they are given: the
// cost of making one (with and without charset detection) and of scanning its first characters.
#include <benchmark/benchmark.h>

#include <string>

#include "base/core/MemoryStream.h"
#include "base/platform/CustomTextReader.h"

namespace {

using namespace Quiren;

Ref<MemoryStream> HtmlStream() {
    std::string html = "<!DOCTYPE html><html><head><title>Bench</title></head><body>";
    while (html.size() < 64 * 1024)
        html +=
            "<p>Gr\xC3\xBC\xC3\x9F"
            "e aus K\xC3\xB6ln, a paragraph of text.</p>";
    return MemoryStream::Create(
        ByteArray(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(html.data()), html.size())));
}

void BM_CustomTextReaderScanGivenEncoding(benchmark::State& state) {
    Ref<MemoryStream> stream = HtmlStream();
    for (auto _ : state) {
        stream->SetPosition(0);
        Common::CustomTextReader reader(*stream, Ref<Encoding>(&Encoding::Utf8()));
        int32_t sum = 0;
        while (reader.HasChars())
            sum += reader.ReadChar();
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_CustomTextReaderScanGivenEncoding);

void BM_CustomTextReaderScanDetected(benchmark::State& state) {
    Ref<MemoryStream> stream = HtmlStream();
    for (auto _ : state) {
        stream->SetPosition(0);
        Common::CustomTextReader reader(*stream);
        int32_t sum = 0;
        while (reader.HasChars())
            sum += reader.ReadChar();
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_CustomTextReaderScanDetected);

}  // namespace

BENCHMARK_MAIN();
