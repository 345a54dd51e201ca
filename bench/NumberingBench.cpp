// Numbers and dates as text: list labels in the common styles, spelled-out numbers and date
// pictures, in the Gregorian and in the Hebrew calendar (which goes through ICU per element).
#include <benchmark/benchmark.h>

#include "base/platform/CultureServicesPal.h"
#include "base/platform/SystemPal.h"
#include "model/numbering/DateTimeFormat.h"
#include "model/numbering/NumberConverter.h"
#include "model/numbering/TextualNumber.h"

using namespace Quiren;

static void BM_NumberToStringLabels(benchmark::State& state) {
    const Tarnel::NumberStyle styles[] = {Tarnel::NumberStyle::Arabic, Tarnel::NumberStyle::LowercaseLetter,
                                          Tarnel::NumberStyle::UppercaseRoman, Tarnel::NumberStyle::Ordinal};
    int32_t n = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Tarnel::NumberConverter::NumberToString(n, styles[n & 3], false));
        n = n % 3999 + 1;
    }
}
BENCHMARK(BM_NumberToStringLabels);

static void BM_SpelledOutNumber(benchmark::State& state) {
    const int32_t lcids[] = {1033, 1036, 1031, 1045};
    int64_t n = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            Numbering::TextualNumber::ToFullString(n, (n & 1) != 0, false, lcids[n & 3]));
        n = n * 7 % 999999937 + 1;
    }
}
BENCHMARK(BM_SpelledOutNumber);

static void BM_DatePicture(benchmark::State& state) {
    Common::SystemPal::SetCulture(u"en-US");
    String picture = u"dddd, d MMMM yyyy 'at' h:mm am/pm";
    DateTime date(2024, 3, 5, 14, 7, 9);
    auto calendar = static_cast<Tarnel::CalendarType>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(Numbering::DateTimeFormat::FormatDateTime(picture, date, 1033, calendar));
}
BENCHMARK(BM_DatePicture)->Arg(0)->Arg(2);

int main(int argc, char** argv) {
    Common::CultureServicesPal::RegisterCultureServices();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
