#include "drawing/paths/PathPal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "drawing/paths/DrArc.h"

namespace Quiren::Drawing {
namespace {

TEST(PathPalTest, ConvertsBothWays) {
    auto rect = DrPath::FromRectangle({0, 0, 10, 5});
    rect->SetFillMode(DrPath::kWinding);
    NativePath native = PathPal::ToNative(*rect);
    EXPECT_EQ(native.FillType(), PathFillType::Winding);
    EXPECT_EQ(native.Verbs().size(), 5u);  // move, three lines, close
    EXPECT_EQ(native.Verbs().back(), PathVerb::Close);
    auto back = PathPal::FromNative(native);
    ASSERT_EQ(back->Count(), 1);
    EXPECT_TRUE(back->Figures()[0]->IsClosed());
    EXPECT_EQ(back->Figures()[0]->Count(), 4);

    auto line = DrPath::FromLine({0, 0}, {10, 0});
    EXPECT_EQ(PathPal::ToNative(*line).FillType(), PathFillType::EvenOdd);
    auto there = PathPal::FromNative(PathPal::ToNative(*line));
    ASSERT_EQ(there->Count(), 1);
    EXPECT_TRUE(there->Figures()[0]->IsClosed());
    ASSERT_EQ(there->Figures()[0]->Count(), 2);
    EXPECT_EQ(there->Figures()[0]->GetLastPoint(), (PointF{0, 0}));

    auto empty = DrPath::Create();
    auto closedEmpty = DrPathFigure::Create();
    closedEmpty->SetIsClosed(true);
    empty->AddFigure(closedEmpty);
    EXPECT_TRUE(PathPal::ToNative(*empty).IsEmpty());
    auto none = PathPal::FromNative(NativePath());
    ASSERT_EQ(none->Count(), 1);
    EXPECT_FALSE(none->Figures()[0]->IsClosed());

    NativePath curves;
    curves.MoveTo({0, 0});
    curves.QuadTo({5, 10}, {10, 0});
    curves.ConicTo({15, 5}, {20, 0}, 0.7f);
    curves.CubicTo({22, 2}, {24, 2}, {26, 0});
    auto fromCurves = PathPal::FromNative(curves);
    // Quadratic raised to cubic, conic dropped, cubic, forced closing line.
    ASSERT_EQ(fromCurves->Figures()[0]->Count(), 3);
    EXPECT_EQ(fromCurves->Figures()[0]->Segments()[0]->GetLastPoint(), (PointF{10, 0}));
}

TEST(PathPalTest, VerticesOfPolygonsAndCurves) {
    NativePath rect;
    rect.MoveTo({0, 0});
    for (PointF p : {PointF{10, 0}, PointF{10, 0}, PointF{10, 10}, PointF{0, 10}})
        rect.LineTo(p);
    rect.Close();
    EXPECT_EQ(PathPal::GetPathVertices(rect, false).size(), 4u);
    NativePath two = rect;
    two.MoveTo({20, 20});
    two.LineTo({30, 20});
    two.LineTo({30, 30});
    two.LineTo({20, 30});
    two.Close();
    EXPECT_TRUE(PathPal::IsComplexPath(two));
    EXPECT_FALSE(PathPal::IsComplexPath(rect));
    EXPECT_TRUE(PathPal::GetPathVertices(two, false).empty());
    EXPECT_EQ(PathPal::GetPathVertices(two, true).size(), 8u);

    auto circle = DrPath::Create();
    auto figure = DrPathFigure::Create();
    figure->AddArc(*DrArc::Create({-10, -10, 20, 20}));
    figure->SetIsClosed(true);
    circle->AddFigure(figure);
    const auto vertices = PathPal::GetPathVertices(PathPal::ToNative(*circle), true);
    EXPECT_EQ(vertices.size(), 63u);

    NativePath tiny;
    tiny.MoveTo({1, 1});
    tiny.CubicTo({1.1f, 1.1f}, {1.2f, 1.1f}, {1.3f, 1});
    EXPECT_EQ(PathPal::GetPathVertices(tiny, false), (std::vector<PointF>{{1, 1}}));

    // Non-finite and huge curves end without exhausting memory.
    NativePath wild;
    wild.MoveTo({0, 0});
    wild.CubicTo({std::numeric_limits<float>::quiet_NaN(), 0}, {1e38f, 1e38f}, {-1e38f, 1e38f});
    EXPECT_LE(PathPal::GetPathVertices(wild, true).size(), static_cast<size_t>(PathPal::kMaxVertexSamples));
}

}  // namespace
}  // namespace Quiren::Drawing
