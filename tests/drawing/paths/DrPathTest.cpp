#include "drawing/paths/DrPath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/core/Exceptions.h"
#include "drawing/geometry/DrMatrix.h"
#include "drawing/paths/DrArc.h"
#include "drawing/paths/DrBezierCurveList.h"
#include "drawing/paths/DrPathMeasure.h"

namespace Quiren::Drawing {
namespace {

void ExpectPoint(PointF actual, float x, float y, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.X, x, tolerance);
    EXPECT_NEAR(actual.Y, y, tolerance);
}

// Records the structural protocol as text; stops where told.
class Recorder final : public IDrPathVisitor {
public:
    std::string log;
    int stopAtSegment = -1;
    int segments = 0;
    bool VisitFigureStart(DrPathFigure&) override {
        log += "[";
        return true;
    }
    bool VisitFigureEnd(DrPathFigure&) override {
        log += "]";
        return true;
    }
    bool VisitPolyLineSegment(DrPolyLineSegment&) override {
        log += "L";
        return segments++ != stopAtSegment;
    }
    bool VisitBezierSegment(DrBezierSegment&) override {
        log += "C";
        return segments++ != stopAtSegment;
    }
};

// Records the geometric protocol.
class LineLog final : public GeometryVisitor {
public:
    std::vector<std::array<PointF, 2>> lines;
    int curves = 0;
    bool VisitLine(PointF a, PointF b) override {
        lines.push_back({a, b});
        return true;
    }
    bool VisitCurve(PointF, PointF, PointF, PointF) override {
        ++curves;
        return true;
    }
};

TEST(DrPathTest, StructuralProtocolStopsOneFigureOnly) {
    auto path = DrPath::Create();
    auto first = DrPathFigure::FromLine({0, 0}, {1, 0});
    first->AddPolyBezier(std::vector<PointF>{{1, 0}, {2, 0}, {3, 0}, {4, 0}});
    path->AddFigure(first);
    path->AddFigure(DrPathFigure::Create());
    path->AddFigure(DrPathFigure::FromLine({5, 5}, {6, 6}));
    Recorder all;
    path->Accept(all);
    EXPECT_EQ(all.log, "[LC][][L]");
    Recorder stopped;
    stopped.stopAtSegment = 0;
    path->Accept(stopped);
    EXPECT_EQ(stopped.log, "[L[][L]");
    EXPECT_EQ(DrPathFigure::Create()->GetFirstPoint(), PointF{});
}

TEST(DrPathTest, GeometricProtocolAddsConnectingAndClosingLines) {
    auto figure = DrPathFigure::Create();
    figure->AddLine({0, 0}, {1, 0});
    figure->AddLine({1, 0}, {1, 1});
    figure->AddLine({2, 2}, {0, 0.0005f});
    figure->SetIsClosed(true);
    LineLog log;
    DrPathFigureGeometryGuide::Lead(*figure, log);
    ASSERT_EQ(log.lines.size(), 6u);
    EXPECT_EQ(log.lines[1][0], log.lines[1][1]);  // touching segments: a zero-length line
    EXPECT_EQ(log.lines[3][1], (PointF{2, 2}));   // a gap: a real connecting line
    EXPECT_EQ(log.lines[5][1], (PointF{0, 0}));   // closing line of 0.0005
    auto exact = DrPathFigure::FromPolyLine(std::vector<PointF>{{0, 0}, {1, 0}, {0, 0}}, true);
    LineLog exactLog;
    DrPathFigureGeometryGuide::Lead(*exact, exactLog);
    EXPECT_EQ(exactLog.lines.size(), 2u);
}

TEST(DrPathTest, SegmentsAndLists) {
    struct Case {
        size_t points;
        int32_t curves;
    };
    for (const Case& c : {Case{3, 0}, Case{4, 1}, Case{5, 1}, Case{7, 2}}) {
        std::vector<PointF> points(c.points);
        EXPECT_EQ(DrPathFigure::FromPolyBezier(points)->Count(), c.curves) << c.points;
    }
    struct Dedup {
        std::vector<PointF> in;
        bool closed;
        size_t left;
    };
    const Dedup dedups[] = {
        {{{0, 0}, {0, 0}, {0, 0}}, false, 2},
        {{{0, 0}, {0, 0}, {0, 0}}, true, 0},
        {{{0, 0}, {5, 5}, {5, 5.0005f}, {9, 9}}, false, 3},
        {{{0, 0}, {5, 0}, {0, 0.0001f}}, true, 2},
    };
    for (const Dedup& d : dedups) {
        auto line = DrPolyLineSegment::Create(d.in);
        line->RemoveDuplicatedPoints(d.closed);
        EXPECT_EQ(static_cast<size_t>(line->Points()->Count()), d.left);
    }
    auto open = DrPolyLineSegment::Create(std::vector<PointF>{{0, 0}, {5, 5}, {5, 5.0005f}, {9, 9}});
    open->RemoveDuplicatedPoints(false);
    EXPECT_EQ(open->Points()->Item(1), (PointF{5, 5.0005f}));

    auto curve = DrBezierSegment::Create({0, 0}, {1, 2}, {3, 4}, {5, 6});
    auto reversed = curve->Clone();
    reversed->ReversePointsOrder();
    EXPECT_EQ(reversed->GetFirstPoint(), (PointF{5, 6}));
    reversed->ReversePointsOrder();
    EXPECT_TRUE(reversed->IsEqual(curve.Get()));
    auto a = DrPolyLineSegment::Create({0, 0}, {1, 1});
    auto b = DrPolyLineSegment::Create({0.0005f, 0}, {1, 1});
    EXPECT_TRUE(a->IsEqual(b.Get()));
    EXPECT_FALSE(a->IsEqual(curve.Get()));

    auto cubic = DrBezierCurveList::Create();
    cubic->Add({0, 0}, {0, 4}, {4, 4}, {4, 0});
    cubic->Add({4, 0}, {4, -4}, {8, -4}, {8, 0});
    cubic->AddPoint({1, 1});
    cubic->AddPoint({2, 2});
    EXPECT_EQ(cubic->Count(), 2);
    auto quadratic = cubic->MoveToQuadraticBezierCurveList();
    EXPECT_EQ(cubic->Count(), 0);
    ASSERT_EQ(quadratic->Count(), 2);
    EXPECT_EQ(quadratic->GetControlPoint(0), (PointF{2, 4}));
    EXPECT_EQ(quadratic->GetEndPoint(1), (PointF{8, 0}));
    EXPECT_EQ(DrBezierCurveUtil::GetLength({0, 0}, {5, 0}, {10, 0}), 10);
    EXPECT_NEAR(DrBezierCurveUtil::GetLength({0, 0}, {0, 10}, {10, 10}), 16.232f, 1e-3);

    // A quadratic raised to cubic keeps its shape: controls at two thirds towards the control point.
    auto raised = DrBezierSegment::CreateQuadratic({0, 0}, {3, 6}, {6, 0});
    EXPECT_EQ(raised->ControlPoint1(), (PointF{2, 4}));
    EXPECT_EQ(raised->ControlPoint2(), (PointF{4, 4}));
    EXPECT_THROW(raised->SetCurve(*quadratic, 2), ArgumentOutOfRangeException);
    auto shared = MakeRef<PointFList>();
    shared->Add({0, 0});
    auto sharing = DrPath::FromPolyLine(shared, false, false);
    shared->Add({1, 1});
    EXPECT_EQ(sharing->Figures()[0]->GetLastPoint(), (PointF{1, 1}));
    EXPECT_EQ(DrPath::FromPolyLine(shared, true, false)->Figures()[0]->GetLastPoint(), (PointF{1, 1}));

    auto path = DrPath::FromRectangle({1, 2, 3, 4});
    auto copy = path->Clone();
    path->Transform(DrMatrix::Create().Get());
    path->Transform(nullptr);
    EXPECT_TRUE(copy->Figures()[0]->Segments()[0]->IsEqual(path->Figures()[0]->Segments()[0].Get()));
    auto m = DrMatrix::Create(1, 0, 0, 1, 10, 0);
    path->Transform(m.Get());
    EXPECT_EQ(path->Figures()[0]->GetFirstPoint(), (PointF{11, 2}));
    EXPECT_EQ(copy->Figures()[0]->GetFirstPoint(), (PointF{1, 2}));
}

TEST(DrArcTest, CurvesPerSweep) {
    struct Case {
        double sweep;
        int32_t curves;
    };
    for (const Case& c : {Case{360, 4}, Case{359, 8}, Case{90, 2}, Case{-90, 2}, Case{720, 4}, Case{-400, 8},
                          Case{0, 0}, Case{NAN, 0}, Case{1e300, 4}}) {
        SCOPED_TRACE(c.sweep);
        auto curves = DrArc::Create({0, 0, 200, 100}, 0, c.sweep)->ToBezierCurves();
        ASSERT_EQ(curves->Count(), c.curves);
        if (c.curves > 0)
            ExpectPoint(curves->GetStartPoint(0), 200, 50);
    }
    // The last piece of 359 degrees is 44 degrees long and ends just short of the start.
    auto partial = DrArc::Create({0, 0, 200, 100}, 0, 359)->ToBezierCurves();
    EXPECT_LT(partial->GetEndPoint(7).Y, 50);
    // A quarter circle: the control point sits 0.54858 r along the tangent.
    auto circle = DrArc::Create({-10, -10, 20, 20}, 0, 360)->ToBezierCurves();
    ExpectPoint(circle->GetControlPoint1(0), 10, 5.4858f);
    auto flat = DrArc::Create({0, 0, 0, 10}, 0, 90)->ToBezierCurves();
    ASSERT_EQ(flat->Count(), 1);
    EXPECT_EQ(flat->GetControlPoint2(0), (PointF{0, 10}));

    auto shortWay = DrArcBuilder::Build({-10, -10, 20, 20}, {10, 0}, {0, 10});
    EXPECT_NEAR(shortWay->StartAngle(), 0, 1e-9);
    EXPECT_NEAR(shortWay->SweepAngle(), 90, 1e-4);
    EXPECT_NEAR(DrArcBuilder::Build({-10, -10, 20, 20}, {10, 0}, {0, 10}, 1)->SweepAngle(), -270, 1e-4);
    EXPECT_EQ(DrArcBuilder::Build({-10, -10, 20, 20}, {10, 0}, {10, 0}, 0)->SweepAngle(), 360);
}

TEST(DrPathMeasureTest, BoundsLengthsAndPoints) {
    auto cubic = DrBezierBoundingBoxCalculator::CalculateBoundingBox({0, 0}, {0, 10}, {10, 10}, {10, 0});
    EXPECT_NEAR(cubic.Height, 7.5f, 1e-6);
    EXPECT_EQ(cubic.Width, 10);
    EXPECT_EQ(DrBezierBoundingBoxCalculator::CalculateBoundingBox({3, 4}, {3, 4}, {3, 4}, {3, 4}),
              (RectangleF{3, 4, 0, 0}));
    auto rect = DrPath::FromRectangle({0, 0, 10, 5});
    EXPECT_EQ(DrPathBoundingBoxCalculator::Calculate(*rect), (RectangleF{0, 0, 10, 5}));
    EXPECT_EQ(DrPathBoundingBoxCalculator::Calculate(*rect, 1), (RectangleF{-1, -1, 12, 7}));
    EXPECT_EQ(
        DrPathBoundingBoxCalculator::CalculateWithDimensionalDelta(*DrPath::FromLine({0, 0}, {10, 0}), 2),
        (RectangleF{0, -2, 10, 4}));
    auto dotThenLine = DrPath::Create();
    auto figure = DrPathFigure::Create();
    figure->AddPolyLine(std::vector<PointF>{{0, 0}});
    figure->AddLine({5, 5}, {6, 6});
    dotThenLine->AddFigure(figure);
    EXPECT_EQ(DrPathBoundingBoxCalculator::Calculate(*dotThenLine), (RectangleF{5, 5, 1, 1}));

    auto twoLines = DrPathFigure::Create();
    twoLines->AddLine({0, 0}, {3, 0});
    twoLines->AddLine({3, 4}, {6, 4});
    EXPECT_EQ(DrPathFigureLengthCalculator::Calculate(*twoLines), 10);
    twoLines->SetIsClosed(true);
    EXPECT_NEAR(DrPathFigureLengthCalculator::Calculate(*twoLines), 10 + std::sqrt(52.0f), 1e-5);
    auto line = DrPathFigure::FromLine({0, 0}, {10, 0});
    EXPECT_EQ(DrPathFigurePointFinder::GetPoint(*line, 4), (PointF{4, 0}));
    EXPECT_EQ(DrPathFigurePointFinder::GetPoint(*line, 20), PointF{});

    auto merged = DrPath::Create();
    auto runs = DrPathFigure::Create();
    runs->AddLine({0, 0}, {1, 0});
    runs->AddLine({1, 0}, {1, 1});
    runs->AddSegment(DrBezierSegment::Create({1, 1}, {2, 1}, {2, 2}, {2, 2}));
    runs->AddLine({2, 2}, {3, 3});
    merged->AddFigure(runs);
    DrPolyLineSegmentIntegrator::Integrate(*merged);
    ASSERT_EQ(runs->Count(), 3);
    EXPECT_EQ(static_cast<DrPolyLineSegment&>(*runs->Segments()[0]).Points()->Count(), 3);

    auto square = DrPath::FromRectangle({0, 0, 10, 10});
    EXPECT_EQ(DrPathIntersectionFinder::GetIntersection(*square, {5, -5}, {5, 15}).size(), 2u);
}

}  // namespace
}  // namespace Quiren::Drawing
