// The library's standard double-to-integer rounding sits under every unit conversion.
#include <benchmark/benchmark.h>

#include <vector>

#include "base/util/MathUtil.h"

namespace {

void BM_DoubleToInt(benchmark::State& state) {
    std::vector<double> values(4096);
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = static_cast<double>(i) * 0.25 - 500.0;
    for (auto _ : state) {
        int64_t sum = 0;
        for (double v : values)
            sum += Quiren::MathUtil::DoubleToInt(v);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}
BENCHMARK(BM_DoubleToInt);

void BM_GetPrimeForHashtable(benchmark::State& state) {
    int32_t min = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Quiren::MathUtil::GetPrimeForHashtable(min));
        min = (min + 7919) % 7000000;
    }
}
BENCHMARK(BM_GetPrimeForHashtable);

}  // namespace

BENCHMARK_MAIN();
