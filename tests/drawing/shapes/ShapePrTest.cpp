#include "drawing/shapes/ShapePr.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/core/Exceptions.h"
#include "drawing/shapes/ConnectorType.h"
#include "drawing/shapes/HandleRecords.h"
#include "drawing/shapes/Shape.h"
#include "drawing/shapes/ShapeZOrderSorter.h"
#include "model/formatting/Border.h"
#include "tests/drawing/shapes/ShapeTestUtil.h"

namespace Quiren::Tarnel::Drawing {
namespace {

TEST(ShapePrTest, EmptyStoreAnswersTheDefaults) {
    Ref<ShapePr> pr = ShapePr::Create();
    struct Row {
        int32_t key;
        int32_t value;
    };
    for (const Row& row : {Row{129, 91440}, Row{131, 91440}, Row{130, 45720}, Row{132, 45720},
                           Row{900, 114300}, Row{902, 114300}, Row{901, 0}, Row{903, 0}, Row{459, 9525},
                           Row{195, 2359296}, Row{716, -1250000}, Row{4127, 21600}, Row{4122, 255}}) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(pr->FetchAttr(row.key).AsInt32(), row.value);
    }
    EXPECT_EQ(pr->FetchAttr(197).AsString(), u"Arial");
    EXPECT_TRUE(pr->FetchAttr(944).AsBool());
    EXPECT_TRUE(pr->FetchAttr(950).AsBool());
    EXPECT_EQ(pr->FetchAttr(771).AsEnum<ConnectorType>(), ConnectorType::None);
    EXPECT_EQ(pr->FetchAttr(1280).AsEnum<EditAs>(), EditAs::Group);
    EXPECT_EQ(pr->FetchAttr(385).AsColor(), 0xFFFFFFFFu);
    EXPECT_EQ(pr->FetchAttr(448).AsColor(), 0xFF000000u);
    EXPECT_EQ(pr->FetchAttr(513).AsColor(), 0xFF808080u);
    EXPECT_EQ(pr->FetchAttr(263).AsColor(), 0u);
    EXPECT_EQ(pr->FetchAttr(4131).AsDouble(), 0.0);
    EXPECT_EQ(pr->Count(), 0);
}

TEST(ShapePrTest, KeysWithoutDefaultAnswerNullAndUnknownKeysFail) {
    Ref<ShapePr> pr = ShapePr::Create();
    for (int32_t key : {325, 4102, 4112, 1921})
        EXPECT_TRUE(pr->FetchAttr(key).IsNull()) << key;
    EXPECT_EQ(ShapeTesting::ErrorTextOf([&] { (void)pr->FetchAttr(118); }),
              u"Requested default value for an unknown attribute 118.");
    EXPECT_EQ(ShapeTesting::ErrorTextOf([] { (void)ShapePr::FetchDefaultAttr(4147); }),
              u"Requested default value for an unknown attribute 4147.");
    pr->SetAttr(118, AttrValue::FromInt32(3));
    EXPECT_EQ(pr->FetchAttr(118).AsInt32(), 3);
}

TEST(ShapePrTest, DefaultsAreSharedAndFrozen) {
    const AttrValue top = ShapePr::FetchDefaultAttr(4106);
    EXPECT_EQ(top.GetObject(), ShapePr::FetchDefaultAttr(4106).GetObject());
    EXPECT_NE(top.GetObject(), ShapePr::FetchDefaultAttr(4107).GetObject());
    EXPECT_NE(top.As<Border>(), nullptr);
    auto& defaults = const_cast<ShapePr&>(ShapePr::Defaults());
    EXPECT_THROW(defaults.SetAttr(129, AttrValue::FromInt32(1)), InvalidOperationException);
    EXPECT_EQ(ShapePr::FetchDefaultAttr(129).AsInt32(), 91440);
}

TEST(ShapePrTest, InlineFollowsTheWrapType) {
    Ref<ShapePr> pr = ShapePr::Create();
    EXPECT_FALSE(pr->IsInline());
    pr->SetAttr(ShapePr::kWrapType, AttrValue::FromEnum(WrapType::Inline));
    EXPECT_TRUE(pr->IsInline());
    pr->Remove(ShapePr::kWrapType);
    EXPECT_FALSE(pr->IsInline());
    EXPECT_EQ(pr->WrapSide(), WrapSide::Both);
    EXPECT_EQ(pr->RelativeVerticalPosition(), RelativeVerticalPosition::Paragraph);
    EXPECT_TRUE(pr->AllowInCell());
}

TEST(ShapePrTest, ZOrderSortIsStableAndAscending) {
    std::vector<Ref<ShapeBase>> shapes;
    for (int32_t z : {5, 1, 5, 0, -3}) {
        shapes.push_back(MakeRef<Shape>(nullptr));
        shapes.back()->SetZOrder(z);
    }
    ShapeBase* firstFive = shapes[0].Get();
    ShapeBase* secondFive = shapes[2].Get();
    ShapeZOrderSorter::Sort(shapes);
    std::vector<int32_t> orders;
    for (const auto& shape : shapes)
        orders.push_back(shape->ZOrder());
    EXPECT_EQ(orders, (std::vector<int32_t>{-3, 0, 1, 5, 5}));
    EXPECT_EQ(shapes[3].Get(), firstFive);
    EXPECT_EQ(shapes[4].Get(), secondFive);
    std::vector<Ref<ShapeBase>> empty;
    ShapeZOrderSorter::Sort(empty);
    EXPECT_TRUE(empty.empty());
}

}  // namespace
}  // namespace Quiren::Tarnel::Drawing
