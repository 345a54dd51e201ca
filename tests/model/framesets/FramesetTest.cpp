#include "model/framesets/Frameset.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel::Framesets {
namespace {

TEST(FramesetTest, NewFramesetDefaults) {
    auto frameset = MakeRef<Frameset>();
    EXPECT_EQ(frameset->DividerPositionType(), 3);
    EXPECT_EQ(frameset->DividerPositionValue(), 1);
    EXPECT_EQ(frameset->FramesetBorderType(), 1);
    EXPECT_TRUE(frameset->FramesetBorderColor().IsEmpty());
    EXPECT_EQ(frameset->LayoutType(), 0);
    EXPECT_FALSE(frameset->HasBorder());
    EXPECT_FALSE(frameset->HasChild());
    EXPECT_TRUE(frameset->FileData().IsNull());
    frameset->SetLayoutType(-1);
    EXPECT_EQ(frameset->LayoutType(), -1);
}

TEST(FramesetTest, HasBorderNeedsATypeAndAWidth) {
    auto frameset = MakeRef<Frameset>();
    frameset->SetFramesetBorderWidth(15);
    EXPECT_TRUE(frameset->HasBorder());
    frameset->SetFramesetBorderType(0);
    EXPECT_FALSE(frameset->HasBorder());
}

TEST(FramesetTest, AFramesetWithChildrenHasNoUrlOrLink) {
    auto frameset = MakeRef<Frameset>();
    frameset->SetFrameDefaultUrlInternal(u"page.htm");
    frameset->SetIsFrameLinkToFile(true);
    EXPECT_EQ(frameset->FrameDefaultUrl(), u"page.htm");
    EXPECT_TRUE(frameset->IsFrameLinkToFile());
    frameset->ChildFramesets()->Add(MakeRef<Frameset>());
    EXPECT_TRUE(frameset->HasChild());
    EXPECT_TRUE(frameset->FrameDefaultUrl().IsNull());
    EXPECT_FALSE(frameset->IsFrameLinkToFile());
    EXPECT_THROW(frameset->ChildFramesets()->Add(Ref<Frameset>()), ArgumentNullException);
}

TEST(FramesetTest, DeepNestingIsCopiedAndReleasedWithoutRecursion) {
    auto root = MakeRef<Frameset>();
    Ref<Frameset> last = root;
    for (int32_t i = 0; i < 200000; ++i) {
        auto child = MakeRef<Frameset>();
        last->ChildFramesets()->Add(child);
        last = child;
    }
    last->SetName(u"leaf");
    Ref<Frameset> copy = root->Clone();
    Ref<Frameset> walk = copy;
    int32_t depth = 0;
    while (walk->HasChild()) {
        walk = walk->ChildFramesets()->Item(0);
        ++depth;
    }
    EXPECT_EQ(depth, 200000);
    EXPECT_EQ(walk->Name(), u"leaf");

    // A frameset still held elsewhere keeps its children when its parent goes.
    Ref<Frameset> kept = copy->ChildFramesets()->Item(0);
    walk = nullptr;
    copy = nullptr;
    EXPECT_TRUE(kept->HasChild());
}

}  // namespace
}  // namespace Quiren::Tarnel::Framesets
