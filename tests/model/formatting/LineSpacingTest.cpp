#include "model/formatting/LineSpacing.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "model/formatting/Height.h"

namespace Quiren::Tarnel {
namespace {

TEST(LineSpacingTest, EqualityAndDefault) {
    LineSpacing single(240, LineSpacingRule::Multiple);
    EXPECT_TRUE(single.Equals(LineSpacing::CreateDefault().Get()));
    EXPECT_FALSE(MakeRef<LineSpacing>(240, LineSpacingRule::Exactly)->Equals(&single));
    EXPECT_FALSE(single.Equals(nullptr));
    EXPECT_FALSE(single.Equals(MakeRef<Height>(HeightRule::Exactly, 240).Get()));
    EXPECT_EQ(single.GetHashCode(), 240 * 397 ^ 2);
    Ref<Object> copy = single.DeepCloneComplexAttr();
    single.SetValue(480);
    EXPECT_EQ(static_cast<LineSpacing*>(copy.Get())->Value(), 240);
}

TEST(LineSpacingTest, SharedDefaultsAreFrozen) {
    // As a class default is kept: immortal, reachable from a static.
    static LineSpacing* shared = [] {
        auto* value = new LineSpacing(LineSpacing::kDefaultValue, LineSpacing::kDefaultRule);
        value->MakeImmortal();
        return value;
    }();
    EXPECT_THROW(shared->SetValue(480), InvalidOperationException);
    EXPECT_THROW(shared->SetRule(LineSpacingRule::Exactly), InvalidOperationException);
    EXPECT_EQ(shared->Value(), 240);
    Height height(HeightRule::Exactly, 200);
    height.MakeImmortal();
    EXPECT_THROW(height.SetValue(0), InvalidOperationException);
    EXPECT_EQ(height.Rule(), HeightRule::Exactly);
}

}  // namespace
}  // namespace Quiren::Tarnel
