#include "drawing/geometry/GeometryUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "drawing/geometry/CurveIntersectionFinder.h"
#include "drawing/geometry/DrCoord.h"
#include "drawing/geometry/DrLine.h"

namespace Quiren::Drawing {
namespace {

using G = GeometryUtil;

void ExpectPointNear(PointF actual, float x, float y, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.X, x, tolerance);
    EXPECT_NEAR(actual.Y, y, tolerance);
}

TEST(GeometryUtilTest, RectanglesAndBounds) {
    const auto corners = G::GetRectPoints({1, 2, 3, 4});
    EXPECT_EQ(corners[1], (PointF{4, 2}));
    EXPECT_EQ(corners[3], (PointF{1, 6}));
    EXPECT_TRUE(G::RectangleContainsPoint({0, 0, 10, 10}, {10, 10}));
    EXPECT_TRUE(G::RectangleContainsPoint({0, 0, 10, 10}, {0, 0}));
    EXPECT_FALSE(G::RectangleContainsPoint({0, 0, 10, 10}, {10.001f, 5}));
    const std::vector<PointF> points{{3, 1}, {-2, 5}, {4, -1}};
    EXPECT_EQ(G::GetBounds(points), (RectangleF{-2, -1, 6, 6}));
    EXPECT_EQ(G::GetBounds({}), RectangleF{});
    const RectangleF rotated = G::GetRotatedRectangleBounds({0, 0, 10, 20}, 90);
    EXPECT_NEAR(rotated.X, -5, 1e-4);
    EXPECT_NEAR(rotated.Y, 5, 1e-4);
    EXPECT_NEAR(rotated.Width, 20, 1e-4);
    EXPECT_NEAR(rotated.Height, 10, 1e-4);
    EXPECT_TRUE(G::EqualsPaperSize({595, 842}, {842, 595}, true, 1));
    EXPECT_FALSE(G::EqualsPaperSize({595, 842}, {842, 595}, false, 1));
}

TEST(GeometryUtilTest, PolygonsAndAngles) {
    std::vector<PointF> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    EXPECT_TRUE(G::IsPolygonClockwiseOriented(square));
    EXPECT_TRUE(G::IsPointInsideBounds({5, 5}, square));
    EXPECT_FALSE(G::IsPointInsideBounds({15, 5}, square));
    EXPECT_FALSE(G::IsPointInsideBounds({-1, 5}, square));
    EXPECT_FALSE(G::IsPointInsideBounds({5, 5}, {}));
    std::reverse(square.begin(), square.end());
    EXPECT_FALSE(G::IsPolygonClockwiseOriented(square));
    EXPECT_FALSE(G::IsPolygonClockwiseOriented(std::vector<PointF>{{5, 0}, {1, 0}}));
    EXPECT_FALSE(G::IsPolygonClockwiseOriented({}));
    EXPECT_FALSE(G::IsNaNPoint({NAN, 0}));
    EXPECT_TRUE(G::IsNaNPoint(G::NaNPoint()));
    EXPECT_FALSE(G::IsCompoundLine(std::vector<float>{0, 1}));
    EXPECT_TRUE(G::IsCompoundLine(std::vector<float>{0, 0.4f, 0.6f, 1}));
    EXPECT_TRUE(G::IsCompoundLine(std::vector<float>{0.5f}));
    EXPECT_FALSE(G::IsAcuteAngle({1, 0}, {0, 0}, {0, 1}));
    EXPECT_TRUE(G::IsAcuteAngle({1, 0}, {0, 0}, {1, 1}));
    EXPECT_EQ(G::MovePointInsideCircle({0, 0}, 5, {10, 0}, 0), (PointF{5, 0}));
    EXPECT_EQ(G::MovePointInsideCircle({0, 0}, 5, {10, 0}, 10), (PointF{2.5f, 0}));
}

TEST(GeometryUtilTest, LinesSegmentsAndRays) {
    EXPECT_EQ(G::PointPositionRelativelyLine({0, 0}, {1, 0}, {0, 1}), 1);
    EXPECT_EQ(G::PointPositionRelativelyLine({0, 0}, {1, 0}, {0, -1}), -1);
    EXPECT_EQ(G::PointPositionRelativelyLine({0, 0}, {1, 0}, {5, 0}), 0);
    EXPECT_EQ(G::GetDistanceFromPointToLine({3, 4}, {0, 0}, {10, 0}), 4);
    EXPECT_EQ(G::GetDistanceFromPointToLine({3, 4}, {0, 0}, {0, 0}), 0);
    struct Case {
        PointF through;
        PointF expected;
    };
    for (const Case& c :
         {Case{{3, 4}, {3, 4}}, Case{{-3, -4}, {-3, -4}}, Case{{0, 7}, {0, 5}}, Case{{0, -7}, {0, -5}}})
        ExpectPointNear(G::GetPointOnLine({0, 0}, c.through, 5), c.expected.X, c.expected.Y);
    EXPECT_EQ(G::LineIntersectionPoint({0, 0}, {2, 2}, {0, 2}, {2, 0}), (PointF{1, 1}));
    EXPECT_EQ(G::LineIntersectionPoint({0, 0}, {2, 2}, {0, 1}, {2, 3}), (PointF{2, 2}));
    EXPECT_EQ(G::LineSegmentIntersectionPoint({0, 0}, {1, 1}, {0, 1}, {1, 0}), (PointF{0.5f, 0.5f}));
    EXPECT_EQ(G::LineSegmentIntersectionPoint({0, 0}, {1, 0}, {2, -1}, {2, 1}), PointF{});
    ExpectPointNear(G::GetRayToLineSegmentIntersectionPoint({0, 0}, {1, 0}, {5, -1}, {5, 1}), 5, 0);
    EXPECT_TRUE(G::IsNaNPoint(G::GetRayToLineSegmentIntersectionPoint({0, 0}, {-1, 0}, {5, -1}, {5, 1})));
    EXPECT_TRUE(G::IsNaNPoint(G::GetRayToLineSegmentIntersectionPoint({0, 0}, {1, 0}, {2, 1}, {5, 1})));
    EXPECT_EQ(G::GetIntersectionsRectSegment({0, 0, 10, 10}, {-5, 5}, {15, 5}),
              (std::vector<PointF>{{10, 5}, {0, 5}}));
    EXPECT_EQ(G::GetIntersectionsRectSegment({0, 0, 10, 10}, {-5, 5}, {10, 5}),
              (std::vector<PointF>{{0, 5}}));
    // The guarded form gives up on a far mitre and returns the end of the first line.
    EXPECT_EQ(G::GuardedLineIntersectionPoint({0, 0}, {10, 0}, {10, 0.01f}, {0, 0.02f}), (PointF{10, 0}));
}

TEST(GeometryUtilTest, BezierCurves) {
    const PointF a{0, 0}, b{1, 0}, c{2, 0}, d{3, 0};
    EXPECT_EQ(G::GetPointOnBezierCurve(a, b, c, d, 0), a);
    EXPECT_EQ(G::GetPointOnBezierCurve(a, b, c, d, 1), d);
    EXPECT_EQ(G::GetPointOnBezierCurve(a, b, c, d, 0.5f), (PointF{1.5f, 0}));
    EXPECT_NEAR(G::GetBezierCurveApproximateLength(a, b, c, d), 3, 1e-6);
    EXPECT_EQ(G::CalculateCurvature(a, b, c, d, 0.3f), 0);
    EXPECT_TRUE(std::isnan(G::CalculateCurvature({0, 0}, {0, 0}, {1, 1}, {1, 1}, 0)));
    const std::vector<PointF> above{{2, -20}, {8, -20}};
    EXPECT_TRUE(G::ArePointsFarFromRectangle(above, {0, 0, 10, 10}, 5));
    EXPECT_FALSE(G::ArePointsFarFromRectangle(above, {0, 0, 10, 10}, 25));
    EXPECT_FALSE(G::ArePointsFarFromRectangle(std::vector<PointF>{{2, -20}, {2, 30}}, {0, 0, 10, 10}, 5));

    const BezierCurve inside{PointF{1, 1}, {2, 3}, {4, 3}, {5, 1}};
    EXPECT_EQ(G::GetBezierInsideRect({0, 0, 10, 10}, inside), (std::vector<BezierCurve>{inside}));
    EXPECT_TRUE(G::GetBezierInsideRect({0, 0, 10, 10}, {PointF{100, 100}, {200, 300}, {400, 300}, {500, 100}})
                    .empty());
    // A curve crossing a large rectangle keeps pieces inside, chained along the curve.
    const BezierCurve crossing{PointF{-200000, 50000}, {0, -100000}, {100000, 200000}, {300000, 50000}};
    const auto pieces = G::GetBezierInsideRect({0, 0, 100000, 100000}, crossing);
    ASSERT_FALSE(pieces.empty());
    for (size_t i = 1; i < pieces.size(); ++i)
        EXPECT_EQ(pieces[i - 1][3], pieces[i][0]);
    // Non-finite control points end without a result.
    EXPECT_TRUE(
        G::GetBezierInsideRect({0, 0, 10, 10}, {PointF{NAN, 0}, {INFINITY, 5}, {5, 5}, {20, 5}}).empty());

    const auto halves = G::SplitBezier({PointF{0, 0}, {0, 10}, {10, 10}, {10, 0}});
    EXPECT_EQ(halves[0][3], (PointF{5, 7.5f}));
    EXPECT_EQ(halves[1][0], (PointF{5, 7.5f}));
    const BezierCurve ab{PointF{0, 0}, {}, {}, {1, 0}}, bc{PointF{1, 0}, {}, {}, {2, 0}},
        cd{PointF{2, 0}, {}, {}, {3, 0}};
    EXPECT_EQ(G::ReorderBezierCurves(std::vector<BezierCurve>{bc, ab, cd}),
              (std::vector<BezierCurve>{ab, bc, cd}));
    const BezierCurve far{PointF{9, 9}, {}, {}, {8, 8}};
    EXPECT_EQ(G::ReorderBezierCurves(std::vector<BezierCurve>{far, ab}), (std::vector<BezierCurve>{far, ab}));
}

TEST(CurveIntersectionFinderTest, CurveMeetsSegment) {
    struct Case {
        const char* name;
        BezierCurve curve;
        PointF l1, l2;
        std::vector<PointF> expected;
    };
    const BezierCurve arch{PointF{0, 0}, {1, 2}, {3, 2}, {4, 0}};
    const Case cases[] = {
        {"vertical", arch, {2, -1}, {2, 3}, {{2, 1.5f}}},
        {"slanted", arch, {1, -1}, {3, 3}, {{2.2413f, 1.4827f}}},
        {"two crossings", arch, {0, 1}, {4, 1.5f}, {{0.8870f, 1.1109f}, {2.7248f, 1.3406f}}},
        {"one real root", {PointF{6, 5}, {5, 2}, {2, 5}, {1, 4}}, {6, 0}, {3, 4}, {{3.1057f, 3.8590f}}},
        {"segment too short", arch, {0, 1}, {0.5f, 1.06f}, {}},
        {"no cubic term", {PointF{0, 0}, {1, 2}, {2, 2}, {3, 0}}, {0, 1}, {3, 1}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto found = GeometryUtil::GetBezierAndLineIntersection(c.curve[0], c.curve[1], c.curve[2],
                                                                      c.curve[3], c.l1, c.l2);
        ASSERT_EQ(found.size(), c.expected.size());
        for (size_t i = 0; i < found.size(); ++i)
            ExpectPointNear(found[i], c.expected[i].X, c.expected[i].Y, 1e-4f);
    }
    std::array<double, 3> values{0.7, -1, 0.2};
    CurveIntersectionFinder::SortSpecial(values);
    EXPECT_EQ(values, (std::array<double, 3>{0.2, 0.7, -1}));
    EXPECT_EQ(CurveIntersectionFinder::BezierCoeffs(0, 1, 2, 3), (std::array<double, 4>{0, 0, 3, 0}));
}

TEST(DrLineTest, LinesAndSegments) {
    auto vertical = DrLine::Create({0, 0}, {0.0005f, 10});
    EXPECT_TRUE(vertical->IsParallelToY());
    EXPECT_EQ(vertical->B(), 0);
    auto diagonal = DrLine::Create({0, 0}, {1, 1});
    EXPECT_NEAR(diagonal->GetParallelLineOnDistance(std::sqrt(2.0f))->B(), 2, 1e-5);
    auto perpendicular = diagonal->GetPerpendicularLine({1, 1});
    EXPECT_EQ(perpendicular->K(), -1);
    EXPECT_EQ(perpendicular->B(), 2);
    EXPECT_TRUE(diagonal->IsPointOnLine({3, 3.005f}));
    EXPECT_FALSE(diagonal->IsPointOnLine({3, 3.02f}));
    auto horizontal = DrLine::GetLineFromPoint({0, 2}, true);
    EXPECT_EQ(horizontal->GetPerpendicularLine({5, 7}, true), nullptr);
    EXPECT_TRUE(horizontal->GetPerpendicularLine({5, 7})->IsParallelToY());
    EXPECT_FALSE(DrLine::AreLinesParallel(*vertical, *horizontal));
    EXPECT_TRUE(DrLine::AreLinesParallel(*diagonal, *DrLine::Create({0, 3}, {1, 4.0005f})));
    EXPECT_TRUE(DrLine::AreLinesParallel(*vertical, *DrLine::GetLineFromPoint({3, 0}, false)));
    PointF x;
    EXPECT_TRUE(DrLine::GetIntersectionPoint(*diagonal, *DrLine::Create({0, 4}, {4, 0}), x, true));
    EXPECT_EQ(x, (PointF{2, 2}));
    EXPECT_TRUE(DrLine::GetIntersectionPoint(*DrLine::GetLineFromPoint({3, 0}, false),
                                             *DrLine::Create({0, 0}, {1, 2}), x, true));
    EXPECT_EQ(x, (PointF{3, 6}));
    EXPECT_FALSE(DrLine::GetIntersectionPointNoTolerance(*diagonal, *DrLine::Create({0, 1}, {1, 2}), x));
    PointF moved;
    EXPECT_TRUE(DrLine::Create({0, 0}, {1, -1})->GetPointDiffFromCurrent({0, 0}, 5, moved));
    ExpectPointNear(moved, -3.5355f, 3.5355f);

    auto forward = DrLineSegment::Create({0, 0}, {10, 0});
    EXPECT_EQ(forward->GetPointFromStart(4), (PointF{4, 0}));
    EXPECT_EQ(DrLineSegment::Create({10, 0}, {0, 0})->GetPointFromStart(4), (PointF{6, 0}));
    EXPECT_EQ(forward->GetPointFromStart(11), PointF{});
    EXPECT_EQ(forward->GetPointFromStart(-1), PointF{});
    EXPECT_EQ(forward->GetPointFromStart(9.9995f), (PointF{10, 0}));
    ExpectPointNear(DrLineSegment::Create({10.0005f, 0}, {10, 100})->GetPointFromStart(30), 10.0005f, 30,
                    1e-5f);
    EXPECT_TRUE(forward->IsPointOnSegment({5, 0.005f}));
    EXPECT_TRUE(forward->IsPointOnSegment({10.0004f, 0}));
    EXPECT_FALSE(forward->IsPointOnSegment({-1, 0}));
    EXPECT_FALSE(forward->IsPointOnSegment({11, 0}));
    EXPECT_TRUE(DrLineSegment::DoIntersect(*DrLineSegment::Create({0, 5}, {10, 5}),
                                           *DrLineSegment::Create({5, 0}, {5, 10})));
    EXPECT_FALSE(DrLineSegment::DoIntersect(*DrLineSegment::Create({0, 0}, {1, 0}),
                                            *DrLineSegment::Create({2, -1}, {2, 1})));
}

TEST(DrCoordTest, FlagsTakePartInEquality) {
    EXPECT_FALSE(DrCoord::Create(0.5f, true)->Equals(DrCoord::Create(0.5f, false).Get()));
    auto zero = DrCoord::Create(0, false);
    auto negativeZero = DrCoord::Create(-0.0f, false);
    EXPECT_TRUE(zero->Equals(negativeZero.Get()));
    EXPECT_EQ(zero->GetHashCode(), negativeZero->GetHashCode());
    auto point = DrCoordPoint::Create(PointF{3, 4});
    EXPECT_EQ(point->ToPointF(), (PointF{3, 4}));
    EXPECT_FALSE(point->X()->IsFraction());
    EXPECT_EQ(DrCoordPoint::Create(0.5f, true, 0.25f, true)->ToPointF(), (PointF{0.5f, 0.25f}));
    EXPECT_TRUE(DrCoordPoint::AreEqual(nullptr, nullptr));
    EXPECT_FALSE(DrCoordPoint::AreEqual(point.Get(), nullptr));
}

}  // namespace
}  // namespace Quiren::Drawing
