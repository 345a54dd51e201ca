#include "model/formatting/Height.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel {
namespace {

TEST(HeightTest, RuleAndValueStayCoupled) {
    struct Row {
        HeightRule rule;
        int32_t value;
        HeightRule wantRule;
        int32_t wantValue;
    } rows[] = {{HeightRule::Exactly, 0, HeightRule::Auto, 0},
                {HeightRule::AtLeast, 300, HeightRule::AtLeast, 300},
                {HeightRule::Auto, 300, HeightRule::AtLeast, 300},
                {HeightRule::Exactly, -20, HeightRule::Exactly, -20}};
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.rule) * 1000 + row.value);
        Height h(row.rule, row.value);
        EXPECT_EQ(h.Rule(), row.wantRule);
        EXPECT_EQ(h.Value(), row.wantValue);
    }
    Height h(HeightRule::Exactly, 300);
    h.SetRule(HeightRule::Auto);
    EXPECT_EQ(h.Value(), 0);
    h.SetRule(HeightRule::Exactly);
    EXPECT_EQ(h.Value(), 0);
    // Auto clears the amount, so two Auto heights are equal whatever they held before.
    Height other(HeightRule::AtLeast, 500);
    other.SetRule(HeightRule::Auto);
    h.SetRule(HeightRule::Auto);
    EXPECT_TRUE(h.Equals(&other));
    EXPECT_EQ(h.GetHashCode(), other.GetHashCode());
    EXPECT_TRUE(h.Equals(h.DeepCloneComplexAttr().Get()));
}

}  // namespace
}  // namespace Quiren::Tarnel
