#include <gtest/gtest.h>

#include <climits>

#include "drawing/shapes/ConnectorRule.h"
#include "drawing/shapes/HandleRecords.h"
#include "drawing/shapes/PathRecords.h"
#include "tests/drawing/shapes/ShapeTestUtil.h"

namespace Quiren::Tarnel::Drawing {
namespace {

TEST(GeometryRecordsTest, PathInfoCountsThePointsOfEachCommand) {
    struct Case {
        PathType type;
        int32_t segments;
        int64_t points;
    };
    for (const Case& c :
         {Case{PathType::MoveTo, 5, 1}, Case{PathType::CurveTo, 2, 6}, Case{PathType::LineTo, 3, 3},
          Case{PathType::Close, 4, 0}, Case{PathType::End, 1, 0}, Case{PathType::ArcTo, 4, 4},
          Case{PathType::QuadraticBezier, 2, 2}, Case{PathType::NoFill, 9, 0},
          Case{PathType::EscapeFreeForm, 9, 0}, Case{PathType::LineColor, 2, 2},
          // A hostile count does not wrap.
          Case{PathType::CurveTo, INT32_MAX, 3LL * INT32_MAX}}) {
        SCOPED_TRACE(static_cast<int32_t>(c.type));
        EXPECT_EQ(PathInfo(c.type, c.segments).GetPointCount(), c.points);
    }
    EXPECT_EQ(PathInfo(PathType::CurveTo, 2).ToString(), u"PathType: CurveTo, Count: 2");
    EXPECT_EQ(PathInfo().ToString(), u"PathType: Unknown, Count: 0");
}

TEST(GeometryRecordsTest, PathInfoRefusesCommandsThatAreNone) {
    for (int32_t type : {-1, 5, 100, 160, 183, INT32_MIN}) {
        SCOPED_TRACE(type);
        PathInfo info(static_cast<PathType>(type), 1);
        EXPECT_EQ(ShapeTesting::ErrorTextOf([&] { (void)info.GetPointCount(); }),
                  u"Unrecognized command in geometry path.");
    }
}

TEST(GeometryRecordsTest, PathValuesPrintAndCompareByKind) {
    PathValue formula(5, true);
    PathValue constant(5);
    EXPECT_EQ(formula.ToString(), u"@5");
    EXPECT_EQ(PathValue(21600).ToString(), u"21600");
    EXPECT_EQ(PathValue(-7).ToString(), u"-7");
    EXPECT_FALSE(formula.Equals(&constant));
    EXPECT_TRUE(formula.Equals(formula.Clone().Get()));
    EXPECT_FALSE(constant.Equals(nullptr));

    EXPECT_EQ(PathPoint().ToString(), u"X:0, Y:0");
    auto x = MakeRef<PathValue>(2, true);
    PathPoint point(x, MakeRef<PathValue>(21600));
    EXPECT_EQ(point.ToString(), u"X:@2, Y:21600");
    EXPECT_EQ(point.X(), x.Get());  // held, not copied
}

TEST(GeometryRecordsTest, RectanglesCompareByValueAndTheDefaultStaysUnchanged) {
    PathRectangle a(1, 2, 3, 4);
    PathRectangle b(1, 2, 3, 4);
    PathRectangle c(1, 2, 3, 5);
    EXPECT_TRUE(a.Equals(&b));
    EXPECT_FALSE(a.Equals(&c));
    EXPECT_FALSE(a.Equals(nullptr));
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());

    const PathRectangle& def = PathRectangle::DefaultTextRectangle();
    Ref<PathRectangle> clone = def.Clone();
    EXPECT_NE(clone.Get(), &def);
    EXPECT_TRUE(clone->Equals(&def));
    clone->Left()->SetValue(0);
    EXPECT_EQ(def.Left()->Value(), 3163);
    EXPECT_EQ(def.Bottom()->Value(), 18437);
    EXPECT_FALSE(clone->Equals(&def));
}

TEST(GeometryRecordsTest, FormulaFlagsMarkCalculatedParameters) {
    Formula f;
    EXPECT_FALSE(f.IsParam1Calculated());
    f.Flags = Formula::kParam1Calculated | Formula::kParam3Calculated;
    EXPECT_TRUE(f.IsParam1Calculated());
    EXPECT_FALSE(f.IsParam2Calculated());
    EXPECT_TRUE(f.IsParam3Calculated());
}

TEST(GeometryRecordsTest, PackedHandlePositionsDecodeAndEncode) {
    struct Case {
        int32_t packed;
        HandlePositionType type;
        int32_t value;
    };
    for (const Case& c :
         {Case{0, HandlePositionType::TopLeft, 0}, Case{1, HandlePositionType::BottomRight, 0},
          Case{2, HandlePositionType::Center, 0}, Case{3, HandlePositionType::Formula, 0},
          Case{132, HandlePositionType::Formula, 129}, Case{133, HandlePositionType::Adjust, -123},
          Case{256, HandlePositionType::Adjust, 0}, Case{-1, HandlePositionType::Adjust, -257},
          // The offset wraps rather than overflowing.
          Case{INT32_MIN, HandlePositionType::Adjust, INT32_MAX - 255}}) {
        SCOPED_TRACE(c.packed);
        HandlePositionValue value(c.packed);
        EXPECT_EQ(value.Type(), c.type);
        EXPECT_EQ(value.Value(), c.value);
        EXPECT_EQ(value.PackedValue(), c.packed);
    }
    // A constant packs as itself and comes back as an adjust value.
    HandlePositionValue constant(HandlePositionType::Constant, 500);
    EXPECT_EQ(constant.PackedValue(), 500);
    HandlePositionValue back(constant.PackedValue());
    EXPECT_EQ(back.Type(), HandlePositionType::Adjust);
    EXPECT_EQ(back.Value(), 244);
    EXPECT_EQ(HandlePositionValue(HandlePositionType::Adjust, INT32_MAX).PackedValue(), INT32_MIN + 255);
}

TEST(GeometryRecordsTest, HandleFlagsPackEveryBit) {
    Handle handle;
    EXPECT_EQ(handle.GetFlags(), 0);
    handle.IsPolar = true;
    handle.HasRadiusRange = true;
    handle.XRangeMin = MakeRef<PathValue>(1, true);
    handle.XRangeMax = MakeRef<PathValue>(2, true);
    EXPECT_EQ(handle.GetFlags(), 0x2188);
    handle.PolarMapX = MakeRef<PathValue>(3, true);
    handle.PolarMapY = MakeRef<PathValue>(4, true);
    EXPECT_EQ(handle.GetFlags(), 0x2188 | 0x800 | 0x1000);

    Handle all;
    all.InvertX = all.InvertY = all.IsSwitch = all.IsPolar = all.IsMap = all.HasRange = all.HasRadiusRange =
        true;
    for (auto* v :
         {&all.XRangeMin, &all.XRangeMax, &all.YRangeMin, &all.YRangeMax, &all.PolarMapX, &all.PolarMapY})
        *v = MakeRef<PathValue>(0, true);
    EXPECT_EQ(all.GetFlags(), 0x3FBF);  // bit 6 stays clear
}

TEST(GeometryRecordsTest, EditAsNamesAndConnectorRules) {
    EXPECT_EQ(EditAsEnum::ToString(EditAs::Pyramid), u"Pyramid");
    EXPECT_EQ(EditAsEnum::ToString(EditAs::Group), u"Group");
    EXPECT_EQ(EditAsEnum::ToString(static_cast<EditAs>(4)), u"Pyramid");
    try {
        (void)EditAsEnum::ToString(static_cast<EditAs>(7));
        ADD_FAILURE() << "no error";
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), u"Unknown EditAs value, please update EditAsEnum.ToString().");
    }

    ConnectorRule rule(5, 6, 1, 2);
    EXPECT_EQ(rule.StartShapeId(), 5);
    EXPECT_EQ(rule.EndShapeId(), 6);
    EXPECT_EQ(rule.StartConnectionSite(), 1);
    EXPECT_EQ(rule.EndConnectionSite(), 2);
    EXPECT_EQ(ConnectorRule().StartShapeId(), 0);
}

}  // namespace
}  // namespace Quiren::Tarnel::Drawing
