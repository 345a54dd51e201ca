// Hot paths of the string helpers: the ordinal case-insensitive comparison used by sorted keyed
// collections, and hex and Base64 decoding of embedded binary data.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "base/util/StringUtil.h"

namespace Quiren {
namespace {

void CompareOrdinalIgnoreCase(benchmark::State& state) {
    std::vector<String> keys;
    for (int i = 0; i < 1000; ++i)
        keys.emplace_back(u"w:RunPropertyName" + std::u16string(1, static_cast<char16_t>(u'A' + i % 26)));
    for (auto _ : state) {
        int32_t sum = 0;
        for (size_t i = 1; i < keys.size(); ++i)
            sum += StringUtil::CompareOrdinalIgnoreCase(keys[i - 1], keys[i]);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(CompareOrdinalIgnoreCase);

void HexToBytes(benchmark::State& state) {
    std::u16string hex;
    for (int i = 0; i < 32 * 1024; ++i)
        hex += u"0123456789abcdef"[i % 16];
    String text(hex);
    for (auto _ : state)
        benchmark::DoNotOptimize(StringUtil::HexToBytes(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * text.Length());
}
BENCHMARK(HexToBytes);

void Base64Decode(benchmark::State& state) {
    std::u16string base64;
    for (int i = 0; i < 64 * 1024; ++i)
        base64 += (i % 77 == 76) ? u'\n' : u"QUJD"[i % 4];
    String text(base64);
    for (auto _ : state)
        benchmark::DoNotOptimize(StringUtil::ConvertFromBase64Safe(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * text.Length());
}
BENCHMARK(Base64Decode);

}  // namespace
}  // namespace Quiren

BENCHMARK_MAIN();
