// The drawing model's hot paths: points mapped by matrices of each kind (the fast paths by
// transform state against the general one), exact bounds of many curves, and the union of many
// rectangles through the polygon clipper.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "drawing/geometry/DrMatrix.h"
#include "drawing/paths/DrPath.h"
#include "drawing/paths/DrPathMeasure.h"
#include "drawing/region/RegionPal.h"

namespace {

using namespace Quiren;
using namespace Quiren::Drawing;

constexpr int32_t kPoints = 1000000;

std::vector<PointF> RandomPoints(size_t n) {
    std::mt19937 random(44);
    std::uniform_real_distribution<float> coordinate(-1000, 1000);
    std::vector<PointF> points(n);
    for (PointF& p : points)
        p = {coordinate(random), coordinate(random)};
    return points;
}

// 0 translation only, 1 scale and translation, 2 a general rotation.
Ref<DrMatrix> MatrixOfKind(int64_t kind) {
    auto m = DrMatrix::Create();
    m->Translate(3, 4);
    if (kind >= 1)
        m->Scale(2, 0.5f);
    if (kind >= 2)
        m->Rotate(30);
    return m;
}

void TransformPoints(benchmark::State& state) {
    auto points = RandomPoints(kPoints);
    auto m = MatrixOfKind(state.range(0));
    for (auto _ : state) {
        m->TransformPoints(points);
        benchmark::DoNotOptimize(points.data());
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(TransformPoints)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void CurveBounds(benchmark::State& state) {
    constexpr int32_t kCurves = 100000;
    const auto points = RandomPoints(3 * kCurves + 1);
    auto figure = DrPathFigure::FromPolyBezier(points);
    auto path = DrPath::Create();
    path->AddFigure(figure);
    for (auto _ : state)
        benchmark::DoNotOptimize(DrPathBoundingBoxCalculator::Calculate(*path));
    state.SetItemsProcessed(state.iterations() * kCurves);
}
BENCHMARK(CurveBounds)->Unit(benchmark::kMillisecond);

void RectangleUnion(benchmark::State& state) {
    constexpr int32_t kRectangles = 1000;
    std::mt19937 random(44);
    std::uniform_real_distribution<float> position(0, 2000), size(5, 60);
    Ref<DrRegion> region = DrRegion::Empty();
    for (int32_t i = 0; i < kRectangles; ++i)
        region = region->Union(RectangleF{position(random), position(random), size(random), size(random)});
    for (auto _ : state)
        benchmark::DoNotOptimize(RegionPal::ToPath(*region));
    state.SetItemsProcessed(state.iterations() * kRectangles);
}
BENCHMARK(RectangleUnion)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
