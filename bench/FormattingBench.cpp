// Hot paths of culture-aware formatting: word-processor pictures, invariant doubles for XML and
// language tag lookups.
#include <benchmark/benchmark.h>

#include "base/platform/FormatterPal.h"
#include "base/platform/SystemPal.h"
#include "base/util/LocaleConverter.h"

using namespace Quiren;
using namespace Quiren::Common;

static void BM_NumberToStrMSWord(benchmark::State& state) {
    SystemPal::SetCulture(u"en-US");
    String picture = u"#,##0.00;(#,##0.00)";
    double value = 1234567.891;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatterPal::NumberToStrMSWord(value, picture, 0));
        value += 1.25;
    }
}
BENCHMARK(BM_NumberToStrMSWord);

static void BM_DoubleToStrInvariant(benchmark::State& state) {
    double value = 0.1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatterPal::DoubleToStr(value));
        value += 0.37;
    }
}
BENCHMARK(BM_DoubleToStrInvariant);

static void BM_DocxTagToLocale(benchmark::State& state) {
    String tags[] = {u"en-US", u"DE-de", u"zh-Hant", u"x-none"};
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(LocaleConverter::DocxTagToLocale(tags[i++ & 3]));
}
BENCHMARK(BM_DocxTagToLocale);

BENCHMARK_MAIN();
