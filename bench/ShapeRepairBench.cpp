// The shape repairs after a read over n shapes: n VML shapes that all carry the same id (each
// duplicate searches its cluster for a free id) and n shapes with random z-orders. Both should
// grow linearly (near-linearly for the sort) with the number of shapes.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "drawing/shapes/Shape.h"
#include "formats/wordml/NrxDocumentReaderBase.h"
#include "model/document/Document.h"
#include "tests/formats/wordml/NrxTestUtil.h"

namespace Quiren::Tarnel {
namespace {

void BM_ResolveDuplicateShapeIds(benchmark::State& state) {
    Ref<Document> doc = MakeRef<Document>(false);
    const auto count = static_cast<int32_t>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto reader = std::make_unique<Testing::NrxFragmentReader>(doc.Get(), u"<r/>");
        for (int32_t i = 0; i < count; ++i) {
            Ref<Drawing::ShapeBase> shape = MakeRef<Drawing::Shape>(doc.Get());
            shape->SetId(2049);
            reader->AddToShapeMap(u"_x0000_s2049", shape);
        }
        state.ResumeTiming();
        reader->ResolveDuplicateShapeIds();
        benchmark::DoNotOptimize(reader->RegisteredShapes().back()->Id());
        state.PauseTiming();
        reader.reset();  // freeing the shapes is not part of the measure
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ResolveDuplicateShapeIds)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond);

void BM_UpdateZOrders(benchmark::State& state) {
    Ref<Document> doc = MakeRef<Document>(false);
    const auto count = static_cast<int32_t>(state.range(0));
    std::mt19937 random(7);
    for (auto _ : state) {
        state.PauseTiming();
        auto reader = std::make_unique<Testing::NrxFragmentReader>(doc.Get(), u"<r/>");
        for (int32_t i = 0; i < count; ++i) {
            Ref<Drawing::ShapeBase> shape = MakeRef<Drawing::Shape>(doc.Get());
            shape->SetZOrder(static_cast<int32_t>(random() % 1000));
            reader->AddToZOrderList(shape);
        }
        state.ResumeTiming();
        reader->UpdateZOrders();
        benchmark::DoNotOptimize(reader->MainZOrderShapes().back()->ZOrder());
        state.PauseTiming();
        reader.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UpdateZOrders)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Quiren::Tarnel

BENCHMARK_MAIN();
