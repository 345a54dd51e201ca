// The document builder at volume: 10^5 Writeln calls with the font changed before each, and a
// table of 1,000 rows by 10 cells built cell by cell.
#include <benchmark/benchmark.h>

#include "model/builder/DocumentBuilder.h"
#include "model/tables/Table.h"

namespace Quiren::Tarnel {
namespace {

constexpr int32_t kLines = 100000;
constexpr int32_t kRows = 1000;
constexpr int32_t kColumns = 10;

void WritelnWithFontChanges(benchmark::State& state) {
    const String text(u"A line of text written by the builder.");
    for (auto _ : state) {
        DocumentBuilder builder;
        for (int32_t i = 0; i < kLines; ++i) {
            builder.SetBold(i % 2 == 0);
            builder.Font()->SetSize(10 + i % 5);
            builder.Writeln(text);
        }
        benchmark::DoNotOptimize(builder.CurrentParagraph());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kLines);
}
BENCHMARK(WritelnWithFontChanges)->Unit(benchmark::kMillisecond);

void TableOfThousandRows(benchmark::State& state) {
    const String text(u"cell");
    for (auto _ : state) {
        DocumentBuilder builder;
        for (int32_t row = 0; row < kRows; ++row) {
            for (int32_t column = 0; column < kColumns; ++column) {
                builder.InsertCell();
                builder.Write(text);
            }
            builder.EndRow();
        }
        benchmark::DoNotOptimize(builder.EndTable());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kRows * kColumns);
}
BENCHMARK(TableOfThousandRows)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Quiren::Tarnel

BENCHMARK_MAIN();
