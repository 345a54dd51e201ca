#include "base/util/FixedPoint.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/core/Exceptions.h"

namespace Quiren {
namespace {

TEST(FixedPointTest, FromDoubleRoundsAndSaturates) {
    EXPECT_EQ(FixedPoint16Dot16(1.5).Value(), 98304);
    EXPECT_EQ(FixedPoint16Dot16(1e10).Value(), 2147483647);
    EXPECT_EQ(FixedPoint16Dot16(-1e10).Value(), -2147483647 - 1);
    EXPECT_EQ(FixedPoint16Dot16(std::nan("")).Value(), -2147483647 - 1);
    EXPECT_EQ(FixedPoint16Dot16(int64_t{1} << 40).Value(), 2147483647);
    EXPECT_EQ(FixedPoint16Dot16(98304).DoubleValue(), 1.5);
}

TEST(FixedPointTest, ArithmeticSaturates) {
    const FixedPoint16Dot16 max(int32_t{2147483647});
    const FixedPoint16Dot16 min(int32_t{-2147483647 - 1});
    EXPECT_EQ(FixedPoint16Dot16(1.5).Mul(FixedPoint16Dot16(2.0)).Value(), 196608);
    EXPECT_EQ(max.Mul(max), max);
    EXPECT_EQ(max.Add(max), max);
    EXPECT_EQ(min.Sub(max), min);
    EXPECT_EQ(min.Neg(), max);
    EXPECT_EQ(min.Abs(), max);
    EXPECT_EQ(FixedPoint16Dot16(3.0).Div(FixedPoint16Dot16(2.0)), FixedPoint16Dot16(1.5));
    EXPECT_EQ(FixedPoint16Dot16(-1.0).Div(FixedPoint16Dot16(3.0)).Value(), -21845);  // toward zero
    EXPECT_THROW((void)max.Div(FixedPoint16Dot16()), DivideByZeroException);
    EXPECT_EQ(FixedPoint16Dot16(2.25).Sqrt(), FixedPoint16Dot16(1.5));
    EXPECT_EQ(FixedPoint16Dot16(-1.0).Sqrt(), min);
    EXPECT_EQ(FixedPoint16Dot16(5.0).Clamp(FixedPoint16Dot16(0.0), FixedPoint16Dot16(2.0)),
              FixedPoint16Dot16(2.0));
}

TEST(FixedPointTest, ConvertsBetween16Dot16And2Dot14) {
    EXPECT_EQ(FixedPoint16Dot16(int32_t{65536}).To2Dot14().Value(), 16384);
    EXPECT_EQ(FixedPoint16Dot16(3.0).To2Dot14().Value(), 32767);
    const FixedPoint2Dot14 minusTwo(int16_t{-32768});
    EXPECT_EQ(minusTwo.DoubleValue(), -2.0);
    EXPECT_EQ(minusTwo.To16Dot16Value(), -131072);
    EXPECT_TRUE(minusTwo.To16Dot16().Less(FixedPoint16Dot16(-1.0)));
    EXPECT_TRUE(FixedPoint2Dot14(int16_t{16384}).GreaterOrEqual(FixedPoint16Dot16(1.0)));
    EXPECT_EQ(FixedPoint2Dot14(int32_t{40000}).Value(), 32767);
    EXPECT_EQ(FixedPoint2Dot14(int16_t{-5}).GetHashCode(), -5);
}

}  // namespace
}  // namespace Quiren
