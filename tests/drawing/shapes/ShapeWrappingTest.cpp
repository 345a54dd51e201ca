#include <gtest/gtest.h>

#include "drawing/shapes/GroupShape.h"
#include "drawing/shapes/ImageData.h"
#include "drawing/shapes/Shape.h"
#include "model/document/Document.h"
#include "model/nodes/Body.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"
#include "model/nodes/Section.h"
#include "tests/drawing/shapes/ShapeTestUtil.h"

namespace Quiren::Tarnel::Drawing {
namespace {

TEST(ShapeWrappingTest, NewShapeFloatsWithTheDefaultDistancesAndFlags) {
    auto doc = MakeRef<Document>();
    auto shape = MakeRef<Shape>(doc.Get(), ShapeType::Rectangle);
    EXPECT_EQ(shape->WrapType(), WrapType::None);
    EXPECT_FALSE(shape->IsInline());
    EXPECT_EQ(shape->WrapSide(), WrapSide::Both);
    EXPECT_EQ(shape->DistanceTop(), 0.0);
    EXPECT_EQ(shape->DistanceBottom(), 0.0);
    EXPECT_EQ(shape->DistanceLeft(), 9.0);
    EXPECT_EQ(shape->DistanceRight(), 9.0);
    EXPECT_TRUE(shape->AllowOverlap());
    EXPECT_TRUE(shape->IsLayoutInCell());
    EXPECT_FALSE(shape->BehindText());
    EXPECT_FALSE(shape->AnchorLocked());
    EXPECT_EQ(shape->ZOrder(), 0);
}

TEST(ShapeWrappingTest, SettersStoreOnTheShapeInItsUnits) {
    auto doc = MakeRef<Document>();
    auto shape = MakeRef<Shape>(doc.Get(), ShapeType::Rectangle);
    shape->SetDistanceLeft(1);
    EXPECT_EQ(shape->GetDirectShapeAttr(ShapePr::kDistanceLeft).AsInt32(), 12700);
    EXPECT_EQ(shape->DistanceLeft(), 1.0);
    shape->SetDistanceBottom(-2.5);  // no checks
    EXPECT_EQ(shape->GetDirectShapeAttr(ShapePr::kDistanceBottom).AsInt32(), -31750);
    shape->SetWrapSide(WrapSide::Largest);
    shape->SetAllowOverlap(false);
    shape->SetAnchorLocked(true);
    shape->SetIsLayoutInCell(false);
    EXPECT_EQ(shape->WrapSide(), WrapSide::Largest);
    EXPECT_FALSE(shape->AllowOverlap());
    EXPECT_TRUE(shape->AnchorLocked());
    EXPECT_FALSE(shape->IsLayoutInCell());
    EXPECT_EQ(shape->GetDirectShapeAttr(4098).AsEnum<WrapSide>(), WrapSide::Largest);
    EXPECT_FALSE(shape->GetDirectShapeAttr(944).AsBool());

    // A copy keeps the chart-drawing anchor as plain fields.
    shape->SetAnchorType(1);
    shape->SetFrom({1.5F, 2.0F});
    shape->SetTo({3.0F, 4.0F});
    Ref<Node> copy = shape->Clone(true);
    const auto& copied = static_cast<const Shape&>(*copy);
    EXPECT_EQ(copied.AnchorType(), 1);
    EXPECT_EQ(copied.From(), (Quiren::Drawing::PointF{1.5F, 2.0F}));
    EXPECT_EQ(copied.To(), (Quiren::Drawing::PointF{3.0F, 4.0F}));
    EXPECT_EQ(copied.DistanceLeft(), 1.0);
}

TEST(ShapeWrappingTest, OnlyShapesDrawnAsCharactersArePseudoInline) {
    auto doc = MakeRef<Document>();
    auto rectangle = MakeRef<Shape>(doc.Get(), ShapeType::Rectangle);
    auto picture = MakeRef<Shape>(doc.Get(), ShapeType::Image);
    for (Shape* shape : {rectangle.Get(), picture.Get()})
        shape->SetWrapType(WrapType::Inline);
    EXPECT_TRUE(rectangle->IsPseudoInline());
    EXPECT_FALSE(picture->IsNeedDummyWhenInline());
    EXPECT_FALSE(picture->IsPseudoInline());
    rectangle->SetWrapType(WrapType::Square);
    EXPECT_TRUE(rectangle->IsNeedDummyWhenInline());
    EXPECT_FALSE(rectangle->IsPseudoInline());
}

TEST(ShapeWrappingTest, TextBoxPresenceFollowsChainIdsAndBlockChildren) {
    auto doc = MakeRef<Document>();
    auto shape = MakeRef<Shape>(doc.Get(), ShapeType::TextBox);
    EXPECT_EQ(shape->TextboxId(), 0);
    EXPECT_EQ(shape->LinkedTextboxId(), 0);
    EXPECT_EQ(shape->LinkedTextboxSeq(), 0);
    EXPECT_EQ(shape->Txid(), 0);
    EXPECT_EQ(shape->TextboxNextShapeId(), 0);
    EXPECT_FALSE(shape->HasTextbox());
    EXPECT_FALSE(shape->HasTextBoxes());
    EXPECT_FALSE(shape->HasNonEmptyTextbox());

    shape->SetLinkedTextboxId(3);
    EXPECT_TRUE(shape->HasTextbox());
    shape->SetLinkedTextboxId(0);
    shape->SetTxid(0x10000);
    EXPECT_EQ(shape->GetDirectShapeAttr(128).AsInt32(), 0x10000);
    EXPECT_FALSE(shape->HasTextbox());

    // Only an empty paragraph: a text box, but an empty one until it holds a picture.
    auto para = MakeRef<Paragraph>(doc.Get());
    shape->AppendChild(para);
    EXPECT_TRUE(shape->HasTextbox());
    EXPECT_TRUE(shape->HasTextBoxes());
    EXPECT_FALSE(shape->HasNonEmptyTextbox());
    auto picture = MakeRef<Shape>(doc.Get(), ShapeType::Image);
    para->AppendChild(picture);
    EXPECT_FALSE(shape->HasNonEmptyTextbox());
    picture->ImageData()->SetSourceFullName(u"a.png");
    EXPECT_TRUE(shape->HasNonEmptyTextbox());
    picture->Remove();
    para->AppendChild(MakeRef<Tarnel::Run>(doc.Get(), String(u" x ")));
    EXPECT_TRUE(shape->HasNonEmptyTextbox());
}

TEST(ShapeWrappingTest, GroupHasTextBoxesWhenAShapeBelowHasChildren) {
    auto doc = MakeRef<Document>();
    auto outer = MakeRef<GroupShape>(doc.Get());
    auto inner = MakeRef<GroupShape>(doc.Get());
    auto box = MakeRef<Shape>(doc.Get(), ShapeType::TextBox);
    outer->AppendChild(inner);
    inner->AppendChild(box);
    EXPECT_FALSE(outer->HasTextBoxes());
    box->AppendChild(MakeRef<Paragraph>(doc.Get()));
    EXPECT_TRUE(outer->HasTextBoxes());
}

TEST(ShapeWrappingTest, LayoutFlowReadsOnlyTheShapesOwnValue) {
    auto doc = MakeRef<Document>();
    auto shape = MakeRef<Shape>(doc.Get(), ShapeType::TextBox);
    EXPECT_EQ(shape->LayoutFlow(), LayoutFlow::Horizontal);
    shape->SetShapeAttrInternal(ShapePr::kLayoutFlow, AttrValue::FromEnum(LayoutFlow::BottomToTop));
    EXPECT_EQ(shape->LayoutFlow(), LayoutFlow::BottomToTop);
    auto dml = MakeRef<Shape>(doc.Get(), ShapeMarkupLanguage::Dml);
    dml->SetShapeAttrInternal(ShapePr::kLayoutFlow, AttrValue::FromEnum(LayoutFlow::BottomToTop));
    EXPECT_EQ(dml->LayoutFlow(), LayoutFlow::Horizontal);
}

TEST(ShapeWrappingTest, GroupsTakeShapesOfTheirOwnMarkupOnly) {
    auto doc = MakeRef<Document>();
    auto vmlGroup = MakeRef<GroupShape>(doc.Get());
    EXPECT_EQ(vmlGroup->NodeType(), NodeType::GroupShape);
    EXPECT_EQ(static_cast<int32_t>(vmlGroup->NodeType()), 17);
    EXPECT_EQ(vmlGroup->ShapeType(), ShapeType::Group);
    EXPECT_EQ(vmlGroup->EditAs(), EditAs::Group);
    vmlGroup->SetEditAs(EditAs::Venn);
    EXPECT_EQ(vmlGroup->EditAs(), EditAs::Venn);
    EXPECT_EQ(vmlGroup->GetDirectShapeAttr(1280).AsEnum<EditAs>(), EditAs::Venn);

    vmlGroup->AppendChild(MakeRef<Shape>(doc.Get(), ShapeType::Rectangle));
    vmlGroup->AppendChild(MakeRef<GroupShape>(doc.Get()));
    EXPECT_EQ(vmlGroup->Count(), 2);
    EXPECT_NE(ShapeTesting::ErrorTextOf([&] { vmlGroup->AppendChild(MakeRef<Paragraph>(doc.Get())); }),
              u"no error");

    auto dmlGroup = MakeRef<GroupShape>(doc.Get(), ShapeMarkupLanguage::Dml);
    EXPECT_EQ(ShapeTesting::ErrorTextOf(
                  [&] { dmlGroup->AppendChild(MakeRef<Shape>(doc.Get(), ShapeType::Rectangle)); }),
              u"Cannot insert a Shape into a GroupShape with a different markup language");
    EXPECT_EQ(ShapeTesting::ErrorTextOf(
                  [&] { vmlGroup->AppendChild(MakeRef<Shape>(doc.Get(), ShapeMarkupLanguage::Dml)); }),
              u"Cannot insert a Shape into a GroupShape with a different markup language");
    dmlGroup->AppendChild(MakeRef<Shape>(doc.Get(), ShapeMarkupLanguage::Dml));
    EXPECT_EQ(dmlGroup->Count(), 1);
    EXPECT_EQ(vmlGroup->Count(), 2);
}

TEST(ShapeWrappingTest, PercentWidthDoesNotApplyToAnInlineDrawingMlGroup) {
    auto doc = MakeRef<Document>();
    auto dmlGroup = MakeRef<GroupShape>(doc.Get(), ShapeMarkupLanguage::Dml);
    auto vmlGroup = MakeRef<GroupShape>(doc.Get());
    EXPECT_FALSE(dmlGroup->IsPercentWidthInapplicable());
    dmlGroup->SetWrapType(WrapType::Inline);
    vmlGroup->SetWrapType(WrapType::Inline);
    EXPECT_TRUE(dmlGroup->IsPercentWidthInapplicable());
    EXPECT_FALSE(vmlGroup->IsPercentWidthInapplicable());
}

TEST(ShapeWrappingTest, GraphicFramesNestOnlyInGroupsCanvasesAndCharts) {
    using Core::Dml::DmlNodeType;
    for (DmlNodeType group : {DmlNodeType::GroupShape, DmlNodeType::LockedCanvas, DmlNodeType::Chart,
                              DmlNodeType::WordprocessingGroupShape, DmlNodeType::ChartEx})
        EXPECT_TRUE(GroupShape::CanNestDmlNode(group, DmlNodeType::GraphicFrame))
            << static_cast<int32_t>(group);
    for (DmlNodeType group :
         {DmlNodeType::Shape, DmlNodeType::WordprocessingCanvas, DmlNodeType::GraphicFrame})
        EXPECT_FALSE(GroupShape::CanNestDmlNode(group, DmlNodeType::GraphicFrame))
            << static_cast<int32_t>(group);
    for (DmlNodeType node : {DmlNodeType::Chart, DmlNodeType::ChartEx, DmlNodeType::Diagram})
        EXPECT_TRUE(GroupShape::CanNestDmlNode(DmlNodeType::GraphicFrame, node))
            << static_cast<int32_t>(node);
    EXPECT_FALSE(GroupShape::CanNestDmlNode(DmlNodeType::GraphicFrame, DmlNodeType::Shape));
    EXPECT_TRUE(GroupShape::CanNestDmlNode(DmlNodeType::GroupShape, DmlNodeType::Picture));
}

}  // namespace
}  // namespace Quiren::Tarnel::Drawing
