#include "drawing/paths/PathSimplifier.h"

#include <gtest/gtest.h>

#include "drawing/paths/DrPathSegment.h"

namespace Quiren::Drawing {
namespace {

// A closed figure: a line (0,0)-(10,0) with a repeated point, then one curve back down to (20,0).
Ref<DrPath> LineAndCurve() {
    Ref<DrPath> path = DrPath::Create();
    path->SetFillMode(1);
    Ref<DrPathFigure> figure = DrPathFigure::Create();
    const PointF line[] = {{0, 0}, {0, 0}, {10, 0}};
    figure->AddSegment(DrPolyLineSegment::Create(std::span<const PointF>(line)));
    figure->AddSegment(DrBezierSegment::Create({10, 0}, {10, 10}, {20, 10}, {20, 0}));
    figure->SetIsClosed(true);
    path->AddFigure(figure);
    return path;
}

int32_t PointCount(const DrPath& path) {
    const auto* line = dynamic_cast<DrPolyLineSegment*>(path.Figures()[0]->Segments()[0].Get());
    return line ? line->Points()->Count() : -1;
}

TEST(PathSimplifierTest, CurvesBecomeSampledPolylines) {
    Ref<DrPath> source = LineAndCurve();
    Ref<DrPath> coarse = PathSimplifier::Simplify(*source, false);
    ASSERT_EQ(coarse->Count(), 1);
    ASSERT_EQ(coarse->Figures()[0]->Count(), 1);
    EXPECT_TRUE(coarse->Figures()[0]->IsClosed());
    EXPECT_EQ(coarse->FillMode(), 1);
    // (0,0), (10,0) and ten samples of the curve, its start not repeated.
    EXPECT_EQ(PointCount(*coarse), 12);
    EXPECT_EQ(PointCount(*PathSimplifier::Simplify(*source, true)), 42);
    const PointFList& points =
        *static_cast<DrPolyLineSegment&>(*coarse->Figures()[0]->Segments()[0]).Points();
    EXPECT_EQ(points[points.Count() - 1].X, 20.0f);
    EXPECT_FLOAT_EQ(points[6].Y, 7.5f);           // the curve's middle, t = 0.5
    EXPECT_EQ(source->Figures()[0]->Count(), 2);  // the source is left as it was
}

TEST(PathSimplifierTest, SmoothingTurnsEdgesIntoCurves) {
    Ref<DrPath> source = LineAndCurve();
    Ref<DrPath> smooth = PathSmoother::Smooth(*source);
    const auto& segments = smooth->Figures()[0]->Segments();
    // Two edges of the line (one of them empty), the curve itself, the closing edge.
    ASSERT_EQ(segments.size(), 4u);
    const auto* edge = dynamic_cast<DrBezierSegment*>(segments[1].Get());
    ASSERT_NE(edge, nullptr);
    EXPECT_EQ(edge->Points()[1].X, 5.0f);
    EXPECT_EQ(edge->Points()[2].X, 5.0f);
    EXPECT_EQ(segments[2].Get(), source->Figures()[0]->Segments()[1].Get());
    const auto* closing = dynamic_cast<DrBezierSegment*>(segments[3].Get());
    ASSERT_NE(closing, nullptr);
    EXPECT_EQ(closing->Points()[0].X, 20.0f);
    EXPECT_EQ(closing->Points()[3].X, 0.0f);
}

}  // namespace
}  // namespace Quiren::Drawing
