#include "model/tables/properties/PreferredWidth.h"

#include <gtest/gtest.h>

#include <limits>

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel::Tables {
namespace {

TEST(PreferredWidthTest, CheckedFactoriesRefuseValuesOutOfRangeAndNaN) {
    EXPECT_EQ(PreferredWidth::FromPercent(600)->ValueRaw(), 30000);
    EXPECT_EQ(PreferredWidth::FromPoints(1584)->ValueRaw(), 31680);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double value;
        bool percent;
    };
    for (const Case& c : {Case{600.5, true}, Case{-0.1, true}, Case{nan, true}, Case{-1, false},
                          Case{1584.5, false}, Case{nan, false}}) {
        SCOPED_TRACE(c.value);
        try {
            (void)(c.percent ? PreferredWidth::FromPercent(c.value) : PreferredWidth::FromPoints(c.value));
            FAIL() << "accepted";
        } catch (const ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.ParamName(), c.percent ? u"percent" : u"points");
        }
    }
    // The safe forms clamp, NaN to nothing.
    EXPECT_EQ(PreferredWidth::FromPercentSafe(900)->ValueRaw(), 30000);
    EXPECT_EQ(PreferredWidth::FromPointsSafe(nan)->ValueRaw(), 0);
}

TEST(PreferredWidthTest, TextAndEquality) {
    EXPECT_EQ(PreferredWidth::FromPercent(12.5)->ToString(), u"12.5%");
    EXPECT_EQ(PreferredWidth::FromPercent(100)->ToString(), u"100%");
    EXPECT_EQ(PreferredWidth::FromRawSafe(2, 1667)->ToString(), u"33.34%");  // fiftieths are exact
    EXPECT_EQ(PreferredWidth::FromPoints(10)->ToString(), u"200");
    EXPECT_EQ(PreferredWidth::Auto()->ToString(), u"Auto");
    auto a = PreferredWidth::FromPoints(10);
    auto b = PreferredWidth::FromTwipsSafe(200);
    EXPECT_TRUE(a->Equals(b.Get()));
    EXPECT_EQ(a->GetHashCode(), b->GetHashCode());
    EXPECT_FALSE(a->Equals(PreferredWidth::FromRawSafe(2, 200).Get()));
    EXPECT_FALSE(a->Equals(nullptr));
    EXPECT_EQ(PreferredWidth::FromPercent(50)->Value(), 50);
    EXPECT_EQ(a->Value(), 10);
}

TEST(PreferredWidthTest, SafeFactoriesKeepWhatAFileSaid) {
    auto zero = PreferredWidth::FromTwipsSafe(0);
    EXPECT_EQ(zero->Type(), PreferredWidthType::Points);
    EXPECT_EQ(zero->ValueRaw(), 0);
    EXPECT_TRUE(zero->IsAuto());
    auto nil = PreferredWidth::FromRawSafe(0, 5);
    EXPECT_EQ(nil->Type(), PreferredWidthType::Auto);
    EXPECT_EQ(nil->TypeOrig(), 0);
    EXPECT_EQ(nil->ValueRaw(), 5);
    EXPECT_FALSE(nil->IsValid());
    auto negative = PreferredWidth::FromRawSafe(3, -40);
    EXPECT_TRUE(negative->IsFixed());
    EXPECT_TRUE(negative->IsAuto());
    EXPECT_FALSE(negative->IsPositive());
}

}  // namespace
}  // namespace Quiren::Tarnel::Tables
