#include "drawing/shapes/Shape.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "base/core/Exceptions.h"
#include "drawing/shapes/GroupShape.h"
#include "drawing/shapes/ShapeTypeLibrary.h"
#include "drawing/shapes/VmlNode.h"
#include "model/document/Document.h"
#include "model/nodes/Body.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Section.h"
#include "tests/drawing/shapes/ShapeTestUtil.h"

namespace Quiren::Tarnel::Drawing {
namespace {

// A template for Rectangle only, with its own line width.
class RectangleTemplate {
public:
    RectangleTemplate() {
        ShapeTypeLibrary::ClearParsedForTesting();
        previous_ = ShapeTypeLibrary::RegisterShapeTypeReader([](const String& definition) -> Ref<ShapePr> {
            if (definition.View().find(u"o:spt=\"1\"") == std::u16string_view::npos)
                return nullptr;
            Ref<ShapePr> pr = ShapePr::Create();
            pr->SetAttr(459, AttrValue::FromInt32(1234));
            return pr;
        });
    }
    ~RectangleTemplate() {
        ShapeTypeLibrary::RegisterShapeTypeReader(std::move(previous_));
        ShapeTypeLibrary::ClearParsedForTesting();
    }

private:
    ShapeTypeLibrary::ShapeTypeReader previous_;
};

TEST(ShapeTest, ConstructorRefusesTypesWithoutVmlPreset) {
    auto doc = MakeRef<Document>();
    for (ShapeType type : {ShapeType::TextBox, ShapeType::Image, ShapeType::ActionButtonMovie,
                           ShapeType::Group, static_cast<ShapeType>(500)}) {
        auto shape = MakeRef<Shape>(doc.Get(), type);
        EXPECT_EQ(shape->ShapeType(), type);
        EXPECT_EQ(shape->MarkupLanguage(), ShapeMarkupLanguage::Vml);
    }
    for (ShapeType type :
         {ShapeType::OleObject, ShapeType::OleControl, ShapeType::NonPrimitive, ShapeType::CustomShape,
          ShapeType::Heptagon, ShapeType::SingleCornerSnipped, ShapeType::ChartX}) {
        SCOPED_TRACE(static_cast<int32_t>(type));
        EXPECT_EQ(ShapeTesting::ErrorTextOf([&] { (void)MakeRef<Shape>(doc.Get(), type); }),
                  u"Cannot create shapes of this type.");
    }
}

TEST(ShapeTest, NewShapeTakesTheDocumentsNextId) {
    auto doc = MakeRef<Document>();
    doc->SetNextShapeId(5);
    auto shape = MakeRef<Shape>(doc.Get(), ShapeType::Rectangle);
    EXPECT_EQ(shape->Id(), 6);
    EXPECT_EQ(doc->GetNextShapeId(), 7);
    EXPECT_EQ(MakeRef<Shape>(nullptr)->Id(), 0);
    EXPECT_EQ(MakeRef<Shape>(nullptr)->ShapeType(), ShapeType::NonPrimitive);
}

TEST(ShapeTest, OwnValueBeatsTheTypeTemplateWhichBeatsTheDefault) {
    RectangleTemplate fake;
    auto rectangle = MakeRef<Shape>(nullptr, ShapeType::Rectangle);
    auto ellipse = MakeRef<Shape>(nullptr, ShapeType::Ellipse);
    EXPECT_EQ(rectangle->FetchShapeAttr(459).AsInt32(), 1234);
    EXPECT_EQ(ellipse->FetchShapeAttr(459).AsInt32(), 9525);
    rectangle->SetShapeAttrInternal(459, AttrValue::FromInt32(7));
    EXPECT_EQ(rectangle->FetchShapeAttr(459).AsInt32(), 7);
    EXPECT_EQ(rectangle->FetchInheritedShapeAttr(459).AsInt32(), 1234);
    // Own reads never ask the template; a key known to nobody reads as null.
    EXPECT_EQ(rectangle->ShapePr().FetchAttr(129).AsInt32(), 91440);
    EXPECT_TRUE(rectangle->FetchShapeAttr(118).IsNull());
    // A stored value of another kind is a cast error, not a repair.
    rectangle->SetShapeAttrInternal(ShapePr::kZOrder, AttrValue::FromString(String(u"3")));
    EXPECT_THROW((void)rectangle->ZOrder(), InvalidCastException);
}

TEST(ShapeTest, VmlGraphicStoresCropsAndShadowInFixedPoint) {
    auto shape = MakeRef<Shape>(nullptr, ShapeType::Image);
    Graphic& graphic = shape->GraphicData();
    EXPECT_NE(dynamic_cast<VmlNode*>(&graphic), nullptr);
    EXPECT_EQ(&shape->GraphicData(), &graphic);
    graphic.SetCropTop(1);
    EXPECT_EQ(shape->GetDirectShapeAttr(256).AsInt32(), 65536);
    EXPECT_THROW(graphic.SetCropTop(-1.0000001), ArgumentOutOfRangeException);
    EXPECT_EQ(graphic.CropTop(), 1);
    graphic.SetShadowTransparency(0.25);
    EXPECT_EQ(shape->GetDirectShapeAttr(516).AsInt32(), 49151);
    EXPECT_EQ(ShapeTesting::ErrorTextOf([&] { graphic.SetShadowTransparency(1.5); }),
              u"Expected a value between 0 and 1.");
    EXPECT_THROW(graphic.SetShadowTransparency(std::nan("")), ArgumentOutOfRangeException);
    EXPECT_EQ(shape->GetDirectShapeAttr(516).AsInt32(), 49151);
    // No stored colour: black whatever the opacity; with one, the opacity becomes its alpha.
    EXPECT_EQ(graphic.ShadowColor().ToArgb(), 0xFF000000u);
    shape->SetShapeAttrInternal(513, AttrValue::FromColor(0xFF102030u));
    shape->SetShapeAttrInternal(516, AttrValue::FromInt32(32768));
    EXPECT_EQ(graphic.ShadowColor().ToArgb(), 0x80102030u);
    // A negative coordinate size pins the inherited value.
    graphic.SetCoordSizeWidthSafe(-1);
    EXPECT_EQ(shape->GetDirectShapeAttr(4127).AsInt32(), 21600);
}

TEST(ShapeTest, NamesLinksAndDecorativeText) {
    auto shape = MakeRef<Shape>(nullptr, ShapeType::Rectangle);
    EXPECT_EQ(shape->Name(), u"");
    EXPECT_THROW(shape->SetName(String()), ArgumentNullException);
    EXPECT_THROW(shape->SetHRef(String()), ArgumentNullException);
    shape->SetHRef(u"http://example.com/");
    EXPECT_EQ(shape->HRef(), u"http://example.com/");
    shape->SetHRef(u"");
    EXPECT_TRUE(shape->GetDirectShapeAttr(ShapePr::kHRef).IsNull());
    EXPECT_EQ(shape->HRef(), u"");
    shape->SetIsDecorative(true);
    EXPECT_EQ(shape->AlternativeText(), u"\"\"");
    shape->SetAlternativeText(u"A chart");
    EXPECT_FALSE(shape->IsDecorative());
    shape->SetIsDecorative(false);
    EXPECT_EQ(shape->AlternativeText(), u"A chart");
    EXPECT_FALSE(shape->IsWordArt());
    shape->SetShapeAttrInternal(ShapePr::kWordArtOn, AttrValue::FromBool(true));
    EXPECT_FALSE(shape->IsWordArt());
    shape->SetShapeType(ShapeType::TextPlainText);
    EXPECT_TRUE(shape->IsWordArt());
}

TEST(ShapeTest, SignatureLineFlagSetsTheProviderIdOnce) {
    auto shape = MakeRef<Shape>(nullptr, ShapeType::Image);
    shape->SetIsSignatureLine(true);
    EXPECT_EQ(shape->GetDirectShapeAttr(1922).AsString(), u"{00000000-0000-0000-0000-000000000000}");
    shape->SetShapeAttrInternal(1922, AttrValue::FromString(String(u"{kept}")));
    shape->SetIsSignatureLine(true);
    EXPECT_EQ(shape->GetDirectShapeAttr(1922).AsString(), u"{kept}");
}

TEST(ShapeTest, TopLevelAndGroupMembers) {
    auto doc = MakeRef<Document>();
    Paragraph* paragraph = doc->FirstSection()->Body()->FirstParagraph();
    auto loose = MakeRef<Shape>(doc.Get(), ShapeType::Rectangle);
    EXPECT_TRUE(loose->IsTopLevel());
    auto* inParagraph = paragraph->AppendChild(MakeRef<Shape>(doc.Get(), ShapeType::Rectangle));
    EXPECT_TRUE(inParagraph->IsTopLevel());
    auto* group = paragraph->AppendChild(MakeRef<GroupShape>(doc.Get()));
    auto* member = group->AppendChild(MakeRef<Shape>(doc.Get(), ShapeType::Ellipse));
    EXPECT_FALSE(static_cast<ShapeBase*>(member)->IsTopLevel());
    EXPECT_TRUE(group->IsGroup());
    // A member reports its top-level group's aspect-ratio lock and writes its own.
    group->SetShapeAttrInternal(ShapePr::kAspectRatioLocked, AttrValue::FromBool(true));
    Graphic& memberGraphic = static_cast<ShapeBase*>(member)->GraphicData();
    EXPECT_TRUE(memberGraphic.AspectRatioLocked());
    memberGraphic.SetAspectRatioLocked(false);
    EXPECT_FALSE(static_cast<ShapeBase*>(member)->GetDirectShapeAttr(ShapePr::kAspectRatioLocked).AsBool());
    EXPECT_TRUE(memberGraphic.AspectRatioLocked());
}

TEST(ShapeTest, VerticalTextFlowFollowsTheLayoutFlow) {
    auto doc = MakeRef<Document>();
    auto shape = MakeRef<Shape>(doc.Get(), ShapeType::TextBox);
    EXPECT_FALSE(Shape::HasVerticalTextFlow(*shape));  // Horizontal by default
    const std::pair<LayoutFlow, bool> cases[] = {
        {LayoutFlow::Horizontal, false},
        {LayoutFlow::TopToBottomIdeographic, true},
        {LayoutFlow::BottomToTop, true},
        {LayoutFlow::TopToBottom, true},
        {LayoutFlow::HorizontalIdeographic, false},
        {LayoutFlow::Vertical, true},
    };
    for (const auto& [flow, vertical] : cases) {
        SCOPED_TRACE(static_cast<int32_t>(flow));
        shape->GraphicData().SetLayoutFlow(flow);
        EXPECT_EQ(Shape::HasVerticalTextFlow(*shape), vertical);
    }
}

TEST(ShapeTest, CopyOwnsItsStoreAndViews) {
    auto doc = MakeRef<Document>();
    auto shape = MakeRef<Shape>(doc.Get(), ShapeType::Image);
    shape->SetWidth(10);
    ImageData* imageData = shape->ImageData();
    Graphic* graphic = &shape->GraphicData();
    auto copy = StaticCast<Shape>(shape->Clone(true));
    EXPECT_EQ(copy->Id(), shape->Id());
    EXPECT_NE(copy->ImageData(), imageData);
    EXPECT_NE(&copy->GraphicData(), graphic);
    copy->SetWidth(20);
    copy->ImageData()->SetTitle(u"copy");
    EXPECT_EQ(shape->Width(), 10);
    EXPECT_EQ(shape->ImageData()->Title(), u"");
    EXPECT_EQ(MakeRef<GroupShape>(doc.Get())->HasImage(), false);
}

}  // namespace
}  // namespace Quiren::Tarnel::Drawing
