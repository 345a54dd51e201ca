#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/core/Exceptions.h"
#include "drawing/shapes/GroupShape.h"
#include "drawing/shapes/PathRecords.h"
#include "drawing/shapes/Shape.h"
#include "drawing/shapes/ShapeSizeValidationHelper.h"
#include "model/document/Document.h"
#include "model/formatting/pagesetup/PageSetup.h"
#include "model/nodes/Body.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Section.h"
#include "tests/drawing/shapes/ShapeTestUtil.h"

namespace Quiren::Tarnel::Drawing {
namespace {

using Quiren::Drawing::PointF;
using Quiren::Drawing::RectangleF;
using ShapeTesting::ErrorTextOf;

struct GeometryDoc {
    Ref<Document> doc = MakeRef<Document>();
    Paragraph* paragraph = doc->FirstSection()->Body()->FirstParagraph();

    Shape* AddShape() { return paragraph->AppendChild(MakeRef<Shape>(doc.Get(), ShapeType::Rectangle)); }
};

TEST(ShapeGeometryTest, CheckedSettersRefuseWhatSafeSettersReplace) {
    GeometryDoc d;
    Shape* shape = d.AddShape();
    shape->SetWidth(10);
    shape->SetHeight(20);
    EXPECT_EQ(ErrorTextOf([&] { shape->SetWidth(-1); }), u"Shape width cannot be less than 0.");
    EXPECT_EQ(ErrorTextOf([&] { shape->SetHeight(2000); }),
              u"Shape height cannot be greater than 1584 points.");
    EXPECT_EQ(shape->Width(), 10);
    EXPECT_EQ(shape->Height(), 20);

    shape->SetWidthSafe(-1);
    shape->SetHeightSafe(2000);
    EXPECT_EQ(shape->Width(), 0);
    EXPECT_EQ(shape->Height(), 0.75);
    shape->SetBounds({1, 2, -5, 3000});
    EXPECT_EQ(shape->Bounds(), (RectangleF{1, 2, 0, 0.75f}));

    // A member of a group, or a shape outside any document tree, has no upper limit; NaN passes.
    auto* group = d.paragraph->AppendChild(MakeRef<GroupShape>(d.doc.Get()));
    auto* member = group->AppendChild(MakeRef<Shape>(d.doc.Get(), ShapeType::Ellipse));
    member->SetWidth(2000);
    EXPECT_EQ(member->Width(), 2000);
    auto loose = MakeRef<Shape>(d.doc.Get(), ShapeType::Rectangle);
    loose->SetHeight(5000);
    EXPECT_EQ(loose->Height(), 5000);
    shape->SetWidth(std::numeric_limits<double>::quiet_NaN());
    EXPECT_TRUE(std::isnan(shape->Width()));

    shape->SetLeft(10);
    shape->SetWidth(20);
    EXPECT_EQ(shape->Right(), 30);
    shape->SetShapeAttrInternal(ShapePr::kWidth, AttrValue::FromDouble(-5));
    shape->MakeSizeValid();
    EXPECT_EQ(shape->Width(), 0);
}

TEST(ShapeGeometryTest, LockedAspectRatioSetsTheOtherSideFirst) {
    GeometryDoc d;
    Shape* shape = d.AddShape();
    shape->SetWidth(100);
    shape->SetHeight(50);
    shape->SetAspectRatioLocked(true);
    shape->SetWidth(200);
    EXPECT_EQ(shape->Width(), 200);
    EXPECT_EQ(shape->Height(), 100);

    // A computed side over the limit refuses the whole change.
    shape->SetAspectRatioLocked(false);
    shape->SetWidth(100);
    shape->SetHeight(1000);
    shape->SetAspectRatioLocked(true);
    EXPECT_EQ(ErrorTextOf([&] { shape->SetWidth(200); }),
              u"Shape height cannot be greater than 1584 points.");
    EXPECT_EQ(shape->Width(), 100);
    EXPECT_EQ(shape->Height(), 1000);

    // Without a size the ratio is the 216-point square.
    Shape* empty = d.AddShape();
    empty->SetAspectRatioLocked(true);
    empty->SetWidth(200);
    EXPECT_EQ(empty->Height(), 200);
}

TEST(ShapeGeometryTest, SettingASideSwitchesItsPercentageOffWithoutAddingOne) {
    GeometryDoc d;
    Shape* shape = d.AddShape();
    shape->SetWidthRelative(50);
    shape->SetWidth(30);
    EXPECT_EQ(shape->WidthPercent(), 0);
    EXPECT_EQ(shape->RelativeHorizontalSize(), RelativeHorizontalSize::Margin);
    shape->SetHeight(30);
    EXPECT_FALSE(shape->HeightPercent().has_value());
}

TEST(ShapeGeometryTest, HorizontalRuleTakesItsLegacyHeight) {
    GeometryDoc d;
    Shape* rule = d.AddShape();
    rule->SetShapeAttrInternal(ShapePr::kIsHorizontalRule, AttrValue::FromBool(true));
    rule->SetShapeAttrInternal(917, AttrValue::FromInt32(30));
    rule->AdjustHorizontalRuleHeight();
    EXPECT_EQ(rule->Height(), 1.5);
    EXPECT_TRUE(rule->GetDirectShapeAttr(917).IsNull());
}

// Stores the vertices as a reader of an absolute free-form path does.
Ref<PathPointList> SetFreeFormPath(Shape& shape,
                                   std::initializer_list<std::pair<int32_t, int32_t>> vertices) {
    auto list = MakeRef<PathPointList>();
    for (const auto& [x, y] : vertices)
        list->Add(MakeRef<PathPoint>(x, y));
    shape.SetShapeAttrInternal(325, AttrValue::FromObject(list));
    return list;
}

TEST(ShapeGeometryTest, AbsoluteFreeFormPathBecomesSizeAndPosition) {
    GeometryDoc d;
    Shape* shape = d.paragraph->AppendChild(MakeRef<Shape>(d.doc.Get()));
    EXPECT_FALSE(shape->RequiresBoundsRecalculation());
    shape->UpdateSizeAndPosition();  // no path: nothing to do
    EXPECT_EQ(shape->Width(), 0);

    const Ref<PathPointList> path = SetFreeFormPath(*shape, {{1440, 2880}, {2880, 4320}});
    ASSERT_TRUE(shape->RequiresBoundsRecalculation());
    shape->UpdateSizeAndPosition();
    EXPECT_EQ(shape->Left(), 72);
    EXPECT_EQ(shape->Top(), 144);
    EXPECT_EQ(shape->Width(), 72);
    EXPECT_EQ(shape->Height(), 72);
    ASSERT_EQ(path->Count(), 2);
    EXPECT_EQ(path->Item(0)->ToString(), u"X:0, Y:0");
    EXPECT_EQ(path->Item(1)->ToString(), u"X:1440, Y:1440");
    EXPECT_FALSE(shape->RequiresBoundsRecalculation());
}

TEST(ShapeGeometryTest, FreeFormShiftAcrossTheWholeIntRangeDoesNotWrap) {
    GeometryDoc d;
    Shape* shape = d.paragraph->AppendChild(MakeRef<Shape>(d.doc.Get()));
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    const Ref<PathPointList> path = SetFreeFormPath(*shape, {{kMin, 0}, {kMax, 10}});
    shape->UpdateSizeAndPosition();
    EXPECT_EQ(shape->Left(), kMin / 20.0);
    // The span is 2^32 - 1 twips: a 32-bit shift would wrap the far vertex to -1.
    EXPECT_EQ(path->Item(0)->X()->Value(), 0);
    EXPECT_EQ(path->Item(1)->X()->Value(), kMax);
    EXPECT_EQ(path->Item(1)->Y()->Value(), 10);
    EXPECT_EQ(shape->Width(), 0.75);  // far beyond the page: the safe setter's value
}

TEST(ShapeGeometryTest, EffectiveCoordSizeFallsBackOnThePathOnce) {
    GeometryDoc d;
    using Quiren::Drawing::Size;
    Shape* square = d.paragraph->AppendChild(MakeRef<Shape>(d.doc.Get()));
    EXPECT_EQ(square->EffectiveCoordSize(), (Size{21600, 21600}));  // the shape's own
    square->SetCoordSizeSafe({0, 0});
    EXPECT_EQ(square->EffectiveCoordSize(), (Size{1, 1}));  // no path: the unit square

    Shape* shape = d.paragraph->AppendChild(MakeRef<Shape>(d.doc.Get()));
    shape->SetCoordSizeSafe({0, 500});
    SetFreeFormPath(*shape, {{100, 0}, {1540, 720}});
    EXPECT_EQ(shape->EffectiveCoordSize(), (Size{1440, 500}));
    SetFreeFormPath(*shape, {{0, 0}, {10, 10}});  // the kept value does not follow the path
    EXPECT_EQ(shape->EffectiveCoordSize(), (Size{1440, 500}));
    shape->SetCoordSize({100, 200});
    EXPECT_EQ(shape->EffectiveCoordSize(), (Size{100, 200}));

    Shape* wide = d.paragraph->AppendChild(MakeRef<Shape>(d.doc.Get()));
    wide->SetCoordSizeSafe({0, 0});
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    SetFreeFormPath(*wide, {{std::numeric_limits<int32_t>::min(), 0}, {kMax, 10}});
    EXPECT_EQ(wide->EffectiveCoordSize(), (Size{kMax, 10}));
}

TEST(ShapeGeometryTest, CoordinateSpaceMapsChildrenIntoTheGroup) {
    GeometryDoc d;
    auto* group = d.paragraph->AppendChild(MakeRef<GroupShape>(d.doc.Get()));
    group->SetBounds({100, 50, 200, 100});
    group->SetCoordOrigin({0, 0});
    group->SetCoordSize({1000, 1000});
    EXPECT_EQ(group->LocalToParent({500, 500}), (PointF{200, 100}));

    auto* child = group->AppendChild(MakeRef<Shape>(d.doc.Get(), ShapeType::Rectangle));
    child->SetBounds({100, 100, 200, 100});
    EXPECT_EQ(child->BoundsInPoints(), (RectangleF{120, 60, 40, 10}));
    // -90 degrees lies across exactly as 270 does.
    child->SetRotation(-90);
    EXPECT_EQ(child->BoundsInPoints(), (RectangleF{130, 55, 20, 20}));
    child->SetRotation(270);
    EXPECT_EQ(child->BoundsInPoints(), (RectangleF{130, 55, 20, 20}));
    group->SetRotation(30);
    EXPECT_EQ(child->TotalRotation(), 300);

    EXPECT_EQ(ErrorTextOf([&] {
                  group->SetCoordSize({-1, 10});
              }),
              u"Local coordinate space size cannot be less than zero.");
    EXPECT_EQ(group->CoordSize(), (Quiren::Drawing::Size{1000, 1000}));
    group->SetCoordSize({0, 0});
    EXPECT_EQ(group->LocalToParent({500, 500}), (PointF{600, 550}));

    Shape* top = d.AddShape();
    top->SetBounds({5, 6, 70, 30});
    top->SetRotation(90);
    EXPECT_EQ(top->BoundsInPoints(), top->Bounds());
}

TEST(ShapeGeometryTest, EffectExtentsWidenARectangle) {
    GeometryDoc d;
    Shape* shape = d.AddShape();
    EXPECT_TRUE(shape->IsEffectExtentEmpty());
    shape->SetShapeAttrInternal(4143, AttrValue::FromInt32(12700));
    shape->SetShapeAttrInternal(4146, AttrValue::FromInt32(25400));
    EXPECT_FALSE(shape->IsEffectExtentEmpty());
    EXPECT_EQ(shape->AdjustWithEffects({10, 10, 20, 20}), (RectangleF{9, 10, 21, 22}));
}

TEST(ShapeGeometryTest, RelativePercentagesAreStoredInTenths) {
    GeometryDoc d;
    Shape* shape = d.AddShape();
    shape->SetWidthRelative(50);
    EXPECT_EQ(shape->WidthPercent(), 500);
    EXPECT_EQ(shape->WidthRelative(), 50);
    EXPECT_EQ(shape->RelativeHorizontalSize(), RelativeHorizontalSize::Margin);
    shape->SetWidthRelative(0);
    EXPECT_FALSE(shape->WidthPercent().has_value());
    EXPECT_EQ(shape->RelativeHorizontalSize(), RelativeHorizontalSize::Page);

    // Truncated toward zero; negative offsets are allowed, negative sizes are not.
    shape->SetLeftRelative(-12.37f);
    EXPECT_EQ(shape->LeftPercent(), -123);
    shape->SetLeftRelative(0);
    EXPECT_FALSE(shape->LeftPercent().has_value());
    EXPECT_EQ(ErrorTextOf([&] { shape->SetHeightRelative(-1); }),
              u"HeightRelative cannot be set to a negative value.");
    EXPECT_FALSE(shape->HeightPercent().has_value());
    EXPECT_FALSE(shape->HasDrawingExtensions());
}

ShapePageFrame FrameOf(const PageSetup& ps) {
    return {ps.PageWidth(), ps.PageHeight(),   ps.LeftMargin(),   ps.RightMargin(),
            ps.TopMargin(), ps.BottomMargin(), ps.ContentWidth(), ps.ContentHeight()};
}

TEST(ShapeGeometryTest, PercentagesBecomeAbsoluteFromThePageSetup) {
    GeometryDoc d;
    PageSetup* ps = d.doc->FirstSection()->PageSetup();
    ps->SetPageWidth(612);
    const ShapePageFrame page = FrameOf(*ps);
    Shape* shape = d.AddShape();
    shape->SetWidth(10);
    shape->SetHeight(10);
    shape->SetRelativeHorizontalPosition(RelativeHorizontalPosition::Page);
    shape->SetLeftRelative(10);
    shape->SetWidthRelative(50);
    shape->SetRelativeHorizontalSize(RelativeHorizontalSize::Page);
    shape->SetShapeAttrInternal(1987, AttrValue::FromInt32(-10001));  // the "not set" marker
    shape->UpdateSizeAndPositionFromRelative(page);
    EXPECT_DOUBLE_EQ(shape->Width(), 306);
    EXPECT_DOUBLE_EQ(shape->Left(), 61.2);
    EXPECT_EQ(shape->Top(), 0);
    EXPECT_FLOAT_EQ(shape->BoundsForRelativeSize().Width, 306);

    // Turned a quarter, a relative width sizes the height.
    shape->SetRotation(90);
    shape->SetWidthRelative(10);
    shape->UpdateSizeAndPositionFromRelative(page);
    EXPECT_DOUBLE_EQ(shape->Height(), 61.2);
    EXPECT_DOUBLE_EQ(shape->Width(), 306);

    // Members of groups and shapes outside a section are left alone.
    auto loose = MakeRef<Shape>(d.doc.Get(), ShapeType::Rectangle);
    loose->SetWidthRelative(50);
    loose->UpdateSizeAndPositionFromRelative(page);
    EXPECT_EQ(loose->Width(), 0);
}

TEST(ShapeGeometryTest, PicturesFitTheirContainerInProportion) {
    using H = ShapeSizeValidationHelper;
    struct Case {
        SizeD size;
        SizeD container;
        double rotation;
        SizeD expected;
    };
    for (const Case& c : {
             Case{{2000, 1000}, {451, 698}, 0, {451, 225.5}},
             Case{{2000, 1000}, {451, 698}, 90, {698, 349}},
             Case{{2000, 1000}, {451, 698}, -270, {698, 349}},
             Case{{100, 50}, {451, 698}, 0, {100, 50}},
             Case{{0, 0}, {216, 500}, 0, {216, 126}},
             Case{{2000, 1000}, {0, 0}, 0, {2000, 1000}},
         }) {
        const SizeD result = H::ScaleToFitContainer(c.size, c.container, c.rotation);
        EXPECT_DOUBLE_EQ(result.Width, c.expected.Width);
        EXPECT_DOUBLE_EQ(result.Height, c.expected.Height);
    }
    EXPECT_TRUE(H::IsExceedsMaxShapeSize({1584, 1}));
    EXPECT_FALSE(H::IsExceedsMaxShapeSize({1583.9, 1583.9}));

    // The safe size path fits into the largest shape and never fails.
    GeometryDoc d;
    Shape* shape = d.AddShape();
    shape->SetSizeSafe(3168, 100);
    EXPECT_EQ(shape->Width(), 1584);
    EXPECT_EQ(shape->Height(), 50);
    const SizeD image{400, 3168};
    shape->SetSizeSafe(0, 10, &image);
    EXPECT_EQ(shape->Width(), 200);
    EXPECT_EQ(shape->Height(), 1584);
}

}  // namespace
}  // namespace Quiren::Tarnel::Drawing
