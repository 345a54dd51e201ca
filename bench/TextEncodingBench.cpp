// Hot paths of text decoding: code page conversion both ways, code point enumeration and charset
// detection of a page of text.
#include <benchmark/benchmark.h>

#include <string>

#include "base/core/MemoryStream.h"
#include "text/encoding/CharsetDetector.h"
#include "text/encoding/Encoding.h"
#include "text/unicode/StringUtf32Enumerator.h"

namespace Quiren {
namespace {

std::u16string SampleText(size_t units) {
    const std::u16string_view pattern = u"Caf\u00E9 \u201Cquoted\u201D text, na\u00EFve r\u00E9sum\u00E9. ";
    std::u16string text;
    while (text.size() < units)
        text += pattern;
    text.resize(units);
    return text;
}

void DecodeCodePage(benchmark::State& state) {
    Ref<Encoding> encoding = Encoding::GetEncoding(static_cast<int32_t>(state.range(0)));
    ByteArray bytes = encoding->GetBytes(SampleText(64 * 1024));
    for (auto _ : state)
        benchmark::DoNotOptimize(encoding->GetString(bytes));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytes.Length());
}
BENCHMARK(DecodeCodePage)->Arg(1252)->Arg(65001)->Arg(1200)->Arg(932);

void EncodeCodePage(benchmark::State& state) {
    Ref<Encoding> encoding = Encoding::GetEncoding(static_cast<int32_t>(state.range(0)));
    std::u16string text = SampleText(64 * 1024);
    for (auto _ : state)
        benchmark::DoNotOptimize(encoding->GetBytes(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()) * 2);
}
BENCHMARK(EncodeCodePage)->Arg(1252)->Arg(65001);

void EnumerateCodePoints(benchmark::State& state) {
    String text(SampleText(64 * 1024));
    StringUtf32Enumerator e;
    for (auto _ : state) {
        int64_t sum = 0;
        e.SetText(text);
        while (e.MoveNext())
            sum += e.Current();
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * text.Length() * 2);
}
BENCHMARK(EnumerateCodePoints);

void DetectCharset(benchmark::State& state) {
    std::u16string html;
    while (html.size() < 16 * 1024)
        html += u"<div class=\"x\"><b>Caf\u00E9</b> na\u00EFve <br>r\u00E9sum\u00E9</div>\n";
    ByteArray bytes = Encoding::GetEncoding(1252)->GetBytes(html);
    Ref<MemoryStream> stream = MemoryStream::Create(bytes, false);
    for (auto _ : state)
        benchmark::DoNotOptimize(CharsetDetector::Detect(*stream));
}
BENCHMARK(DetectCharset);

}  // namespace
}  // namespace Quiren

BENCHMARK_MAIN();
