#include "model/validation/DrawingMLIdValidator.h"

#include <gtest/gtest.h>

#include "drawing/shapes/Shape.h"
#include "model/nodes/NodeTestUtil.h"

namespace Quiren::Tarnel {
namespace {

using Drawing::ShapeBase;

TEST(DrawingMLIdValidatorTest, HeadsWithoutChainsAndHeadsWithoutTextboxIdsKeepTheirTextboxId) {
    Testing::SmallDocument small;
    auto shape = [&](int32_t id) {
        Ref<ShapeBase> s = MakeRef<Drawing::Shape>(small.doc.Get());
        s->SetId(id);
        return s;
    };
    Ref<ShapeBase> lonely = shape(1);
    lonely->SetTextboxId(3);
    Ref<ShapeBase> head = shape(2);
    Ref<ShapeBase> member = shape(4);
    member->SetTextboxNextShapeId(99);
    DrawingMLIdValidator::ProcessLinkedTxbxId({{3, lonely}}, {{4, {{1, member}}}});
    EXPECT_EQ(lonely->Id(), 1);
    EXPECT_EQ(lonely->TextboxId(), 3);

    // A head without a text-box id of its own keeps none; the last member keeps its link.
    DrawingMLIdValidator::UpdateTxbxId(*head, {{1, member}}, *small.doc);
    EXPECT_EQ(head->TextboxId(), 0);
    EXPECT_EQ(member->LinkedTextboxId(), 0);
    EXPECT_EQ(head->TextboxNextShapeId(), member->Id());
    EXPECT_EQ(member->Id(), head->Id() + 1);
    EXPECT_EQ(member->TextboxNextShapeId(), 99);
}

}  // namespace
}  // namespace Quiren::Tarnel
