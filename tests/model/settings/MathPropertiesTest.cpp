#include "model/settings/MathProperties.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel::Settings {
namespace {

TEST(MathPropertiesTest, NewPropertiesHoldTheDefaultsAndCountAsDefault) {
    auto math = MakeRef<MathProperties>();
    EXPECT_EQ(math->DefaultFont(), u"");
    EXPECT_TRUE(math->UseDisplayMathDefaults());
    EXPECT_EQ(math->WrapIndent(), 1440);
    EXPECT_EQ(math->DefaultJustification(), 1);
    EXPECT_EQ(math->IntegralLimitLocation(), 0);
    EXPECT_EQ(math->NaryLimitLocation(), 1);
    EXPECT_EQ(math->BreakOnBinary(), 0);
    EXPECT_FALSE(math->IsNonDefault());
    math->SetWrapRight(true);
    EXPECT_TRUE(math->IsNonDefault());
    math->SetWrapRight(false);
    EXPECT_FALSE(math->IsNonDefault());
}

TEST(MathPropertiesTest, LimitLocationsRefuseUndefined) {
    auto math = MakeRef<MathProperties>();
    EXPECT_THROW(math->SetIntegralLimitLocation(-1), ArgumentException);
    EXPECT_THROW(math->SetNaryLimitLocation(-1), ArgumentException);
    EXPECT_EQ(math->IntegralLimitLocation(), 0);
    EXPECT_EQ(math->NaryLimitLocation(), 1);
    math->SetIntegralLimitLocation(1);
    math->SetNaryLimitLocation(0);
    EXPECT_EQ(math->IntegralLimitLocation(), 1);
    EXPECT_EQ(math->NaryLimitLocation(), 0);
}

TEST(MathPropertiesTest, AnEmptyDefaultFontIsIgnored) {
    auto math = MakeRef<MathProperties>();
    math->SetDefaultFont(u"Cambria Math");
    math->SetDefaultFont(u"");
    math->SetDefaultFont(String());
    EXPECT_EQ(math->DefaultFont(), u"Cambria Math");
    EXPECT_TRUE(math->IsNonDefault());
    EXPECT_EQ(math->Clone()->DefaultFont(), u"Cambria Math");
}

}  // namespace
}  // namespace Quiren::Tarnel::Settings
