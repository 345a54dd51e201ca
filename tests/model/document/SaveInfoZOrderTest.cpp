#include <gtest/gtest.h>

#include "drawing/shapes/GroupShape.h"
#include "drawing/shapes/Shape.h"
#include "drawing/shapes/ZOrderUtil.h"
#include "model/document/Document.h"
#include "model/document/SaveInfo.h"
#include "model/saving/SaveOptions.h"

namespace Quiren::Tarnel {
namespace {

using Drawing::GroupShape;
using Drawing::Shape;
using Drawing::ShapeMarkupLanguage;
using Drawing::ZOrderUtil;

// Main text: a group (z 0) holding a shape, a drawing behind the text (z 1), a legacy shape
// behind the text (z 2), a shape in front (z 3) and an inline shape; a header with a shape in
// front (z 5) and a legacy shape behind (z 1).
struct Fixture {
    Ref<Document> doc = MakeRef<Document>();
    Ref<Shape> front = Make(3);
    Ref<Shape> behind = Make(1, true);
    Ref<Shape> behindVml = Make(2, true, ShapeMarkupLanguage::Vml);
    Ref<Shape> inlineShape = Make(0);
    Ref<GroupShape> group = MakeRef<GroupShape>(doc.Get(), ShapeMarkupLanguage::Dml);
    Ref<Shape> grouped = Make(7);
    Ref<Shape> headerFront = Make(5);
    Ref<Shape> headerBehind = Make(1, true, ShapeMarkupLanguage::Vml);
    Ref<Saving::SaveOptions> options = Saving::SaveOptions::CreateSaveOptions(SaveFormat::Docx);
    SaveInfo info{*doc, nullptr, String(), *options};

    Fixture() {
        inlineShape->SetIsInline(true);
        group->AppendChild(grouped);
        const std::vector<StoryType> main{StoryType::MainText};
        const std::vector<StoryType> header{StoryType::PrimaryHeader, StoryType::Textbox};
        const std::vector<Drawing::ShapeBase*> mainShapes{front.Get(),       behind.Get(), behindVml.Get(),
                                                          inlineShape.Get(), group.Get(),  grouped.Get()};
        for (Drawing::ShapeBase* shape : mainShapes)
            info.AddToZOrderList(shape, main);
        info.AddToZOrderList(headerFront.Get(), header);
        info.AddToZOrderList(headerBehind.Get(), header);
    }

    Ref<Shape> Make(int32_t zOrder, bool behindText = false,
                    ShapeMarkupLanguage language = ShapeMarkupLanguage::Dml) const {
        auto shape = MakeRef<Shape>(doc.Get());
        shape->SetZOrder(zOrder);
        shape->SetBehindText(behindText);
        shape->SetMarkupLanguage(language);
        return shape;
    }
};

TEST(SaveInfoZOrderTest, DocxNumbersEachStoryByZOrderWithTheLegacyBehindBase) {
    Fixture f;
    f.info.MakeZIndexDocxStyle();
    EXPECT_EQ(f.info.GetShapeZIndex(f.group.Get()), 0x0F000000);
    EXPECT_EQ(f.info.GetShapeZIndex(f.behind.Get()), 1 * 1024 + 0x0F000000);
    EXPECT_EQ(f.info.GetShapeZIndex(f.behindVml.Get()), static_cast<int32_t>(2 * 1024 + 0xF1000000u));
    EXPECT_EQ(f.info.GetShapeZIndex(f.front.Get()), 3 * 1024 + 0x0F000000);
    EXPECT_EQ(f.info.GetShapeZIndex(f.headerBehind.Get()), static_cast<int32_t>(0xF1000000u));
    EXPECT_EQ(f.info.GetShapeZIndex(f.headerFront.Get()), 1024 + 0x0F000000);
    EXPECT_EQ(f.info.GetShapeZIndex(f.inlineShape.Get()), 0);
    EXPECT_EQ(f.info.GetShapeZIndex(f.grouped.Get()), 0);
}

TEST(SaveInfoZOrderTest, HtmlNumbersFrontUpwardBehindBelowZeroAndHeadersFarBelow) {
    Fixture f;
    f.info.MakeZIndexHtmlStyle();
    EXPECT_EQ(f.info.GetShapeZIndex(f.group.Get()), 0);
    EXPECT_EQ(f.info.GetShapeZIndex(f.front.Get()), 1);
    EXPECT_EQ(f.info.GetShapeZIndex(f.behind.Get()), -2);
    EXPECT_EQ(f.info.GetShapeZIndex(f.behindVml.Get()), -1);
    EXPECT_EQ(f.info.GetShapeZIndex(f.headerFront.Get()), -65536);
    EXPECT_EQ(f.info.GetShapeZIndex(f.headerBehind.Get()), -65537);
    EXPECT_EQ(f.info.GetShapeZIndex(f.inlineShape.Get()), 0);
    EXPECT_EQ(f.info.GetShapeZIndex(f.grouped.Get()), 0);

    f.info.MakeZIndexRtfStyle();
    EXPECT_EQ(f.info.GetShapeZIndex(f.front.Get()), 3);
    EXPECT_EQ(f.info.GetShapeZIndex(f.headerFront.Get()), 1);
    EXPECT_EQ(f.info.GetShapeZIndex(f.headerBehind.Get()), 0);
}

TEST(SaveInfoZOrderTest, ZIndexToZOrderInvertsZOrderToZIndexUpToTheLimit) {
    for (int32_t p : {0, 1, 2, 1000, ZOrderUtil::kMaxPosition})
        for (bool behind : {false, true}) {
            SCOPED_TRACE(p);
            EXPECT_EQ(ZOrderUtil::ZIndexToZOrder(ZOrderUtil::ZOrderToZIndex(p, behind)), p);
        }
    // One past the limit shares the last index instead of wrapping round.
    EXPECT_EQ(ZOrderUtil::ZOrderToZIndex(ZOrderUtil::kMaxPosition + 1, false),
              ZOrderUtil::ZOrderToZIndex(ZOrderUtil::kMaxPosition, false));
}

}  // namespace
}  // namespace Quiren::Tarnel
