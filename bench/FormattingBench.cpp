// Hot paths of culture-aware formatting: word-processor pictures, invariant doubles for XML,
// language tag lookups and the current culture's collation and case mapping.
#include <benchmark/benchmark.h>

#include "base/platform/CultureServicesPal.h"
#include "base/platform/FormatterPal.h"
#include "base/platform/SystemPal.h"
#include "base/util/LocaleConverter.h"
#include "base/util/StringUtil.h"
#include "base/util/StringUtilPal.h"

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

// Culture-sensitive comparison through base/util's culture seam (sorting calls it per pair).
static void BM_CompareStringSortCulture(benchmark::State& state) {
    CultureServicesPal::RegisterCultureServices();
    CultureScope scope(String(std::u16string_view(state.range(0) ? u"de-DE" : u"")));
    String a = u"Stra\u00DFenbahn", b = u"Strassenbahnen";
    for (auto _ : state)
        benchmark::DoNotOptimize(StringUtilPal::CompareStringSort(a, b));
}
BENCHMARK(BM_CompareStringSortCulture)->Arg(0)->Arg(1);

// Culture case mapping of a word (tr-TR goes through ICU; the invariant culture does not).
static void BM_FormatCharCaseUpper(benchmark::State& state) {
    CultureServicesPal::RegisterCultureServices();
    CultureScope scope(String(std::u16string_view(state.range(0) ? u"tr-TR" : u"")));
    String word = u"istanbul bo\u011Faz\u0131";
    for (auto _ : state)
        benchmark::DoNotOptimize(StringUtil::FormatCharCase(word, CharCase::Upper));
}
BENCHMARK(BM_FormatCharCaseUpper)->Arg(0)->Arg(1);

BENCHMARK_MAIN();
