#include "base/util/MathUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "base/core/Exceptions.h"

namespace Quiren {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();

TEST(MathUtilTest, DoubleToIntRoundsHalfToEvenAndMarksTheUnrepresentable) {
    struct Case {
        double x;
        int32_t expected;
    } cases[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {3.5, 4},
        {-0.5, 0},
        {-2.5, -2},
        {-1.6, -2},
        {2147483647.4, 2147483647},
        {2147483647.5, kIntMin},
        {-2147483648.4, kIntMin},
        {-2147483648.6, kIntMin},
        {kNaN, kIntMin},
        {kInf, kIntMin},
        {-kInf, kIntMin},
        {1e300, kIntMin},
        {std::numeric_limits<double>::max(), kIntMin},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(MathUtil::DoubleToInt(c.x), c.expected);
    }
    EXPECT_EQ(MathUtil::DoubleToShort(40000), -25536);
    EXPECT_EQ(MathUtil::DoubleToShort(32767.5), -32768);
    EXPECT_EQ(MathUtil::Truncate(-2.9), -2);
    EXPECT_EQ(MathUtil::Truncate(kNaN), kIntMin);
    EXPECT_EQ(MathUtil::Truncate(3e9), kIntMin);
    EXPECT_EQ(MathUtil::CastDoubleToInt(-3.9e15), -3900000000000000);
    EXPECT_EQ(MathUtil::CastDoubleToInt(9.3e18), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(MathUtil::CastIntToShort(40000), -25536);
    EXPECT_EQ(MathUtil::CastIntToShort(65536), 0);
    EXPECT_EQ(MathUtil::CastIntToShort(-40000), -40000);
}

TEST(MathUtilTest, TolerantComparisons) {
    EXPECT_TRUE(MathUtil::AreEqual(1.0, 1.0 + 5e-11));
    EXPECT_FALSE(MathUtil::AreEqual(kInf, kInf));
    EXPECT_FALSE(MathUtil::AreEqual(kNaN, kNaN));
    EXPECT_FALSE(MathUtil::IsZero(1e-300));
    EXPECT_TRUE(MathUtil::IsZero(-0.0));
    EXPECT_FALSE(MathUtil::IsZero(kNaN));
    EXPECT_TRUE(MathUtil::IsZero(std::span<const double>()));
    EXPECT_TRUE(MathUtil::IsMinValue(std::numeric_limits<double>::lowest()));
    EXPECT_TRUE(MathUtil::IsLessOrEqual(1.0, 1.0 + 5e-11));
    EXPECT_FALSE(MathUtil::IsGreaterOrEqual(1.0f, 2.0f));
}

TEST(MathUtilTest, NormalizeAngle) {
    EXPECT_EQ(MathUtil::NormalizeAngle(-370), 350);
    EXPECT_EQ(MathUtil::NormalizeAngle(725), 5);
    EXPECT_EQ(MathUtil::NormalizeAngle(360), 0);
    double negativeZero = MathUtil::NormalizeAngle(-360);
    EXPECT_EQ(negativeZero, 0);
    EXPECT_TRUE(std::signbit(negativeZero));
    EXPECT_TRUE(std::isnan(MathUtil::NormalizeAngle(kInf)));
    EXPECT_TRUE(MathUtil::IsZeroAngle(720));
}

TEST(MathUtilTest, FitToRange) {
    EXPECT_EQ(MathUtil::FitToRange(5.0, 0.0, 3.0), 3.0);
    EXPECT_EQ(MathUtil::FitToRange(5.0, 4.0, 3.0), 3.0);
    EXPECT_TRUE(std::isnan(MathUtil::FitToRange(1.0, kNaN, 3.0)));
    EXPECT_EQ(MathUtil::FitToRange(-1, 0, 10), 0);
}

TEST(MathUtilTest, RoundedIntegerDivision) {
    EXPECT_EQ(MathUtil::MulDiv(1, 5, 2), 3);
    EXPECT_EQ(MathUtil::MulDiv(1, 7, 3), 2);
    EXPECT_EQ(MathUtil::MulDiv(1, -5, 2), -2);
    EXPECT_EQ(MathUtil::MulDiv(65536, 65536, 65536), 65536);  // the product needs 64 bits
    EXPECT_EQ(MathUtil::DivUp(7, 2), 4);
    EXPECT_EQ(MathUtil::DivUp(8, 2), 4);
    // Ceiling for negative values too: -1.5 rounds up to -1, so -3 rounds up to -2, not to 0.
    EXPECT_EQ(MathUtil::DivUp(-3, 2), -1);
    EXPECT_EQ(MathUtil::RoundUp(-3, 2), -2);
    EXPECT_EQ(MathUtil::RoundUp(-4, 2), -4);
    EXPECT_EQ(MathUtil::RoundUp(5, 4), 8);
    EXPECT_EQ(MathUtil::RoundUp(0, 512), 0);
    EXPECT_EQ(MathUtil::DivUp(std::numeric_limits<int64_t>::min(), -1), 0);  // no overflow trap
    EXPECT_THROW(MathUtil::MulDiv(1, 1, 0), DivideByZeroException);
    EXPECT_THROW(MathUtil::DivUp(1, 0), DivideByZeroException);
    EXPECT_THROW(MathUtil::RoundUp(1, 0), DivideByZeroException);
}

TEST(MathUtilTest, HashtablePrimes) {
    struct Case {
        int32_t min, expected;
    } cases[] = {{0, 3}, {3, 3}, {4, 7}, {7199369, 7199369}, {7199370, 7199371}, {2147483646, 2147483646}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.min);
        EXPECT_EQ(MathUtil::GetPrimeForHashtable(c.min), c.expected);
    }
    EXPECT_THROW(MathUtil::GetPrimeForHashtable(-1), ArgumentOutOfRangeException);
    EXPECT_TRUE(MathUtil::IsPrime(7199371));
    EXPECT_FALSE(MathUtil::IsPrime(9));
}

TEST(MathUtilTest, ExtremesAndStatistics) {
    std::vector<int32_t> ints{3, -1, 7};
    EXPECT_EQ(MathUtil::Max(ints), 7);
    EXPECT_THROW(MathUtil::Max(std::span<const int32_t>()), InvalidOperationException);
    std::vector<float> floats{2.0f, std::nanf(""), 1.0f};
    EXPECT_TRUE(std::isnan(MathUtil::Min(floats)));
    EXPECT_EQ(MathUtil::Min(std::span<const float>()), std::numeric_limits<float>::max());
    EXPECT_EQ(MathUtil::Max(std::span<const float>()), std::numeric_limits<float>::lowest());
    std::vector<double> values{2, 4, 4, 4, 5, 5, 7, 9};
    EXPECT_EQ(MathUtil::GetMean(values), 5);
    EXPECT_NEAR(MathUtil::GetStandardDeviation(values), 2.138089935299395, 1e-12);
    EXPECT_TRUE(std::isnan(MathUtil::GetStandardDeviation(std::vector<double>{1})));
    EXPECT_TRUE(std::isnan(MathUtil::GetMean(std::span<const double>())));
    Array<double> product =
        MathUtil::MatrixMultiply(std::vector<double>{1, 2, 3, 4}, std::vector<double>{5, 6});
    EXPECT_EQ(product[0], 17);
    EXPECT_EQ(product[1], 39);
    EXPECT_THROW(MathUtil::MatrixMultiply(std::vector<double>{1, 2, 3}, std::vector<double>{5, 6}),
                 ArgumentException);
}

TEST(MathUtilTest, PrecisionAndTolerance) {
    EXPECT_EQ(MathUtil::GetPrecision(0.5), -2);
    EXPECT_EQ(MathUtil::GetPrecision(0.123), -4);
    EXPECT_EQ(MathUtil::GetPrecision(1e-12), -13);
    EXPECT_EQ(MathUtil::GetPrecision(-0.5), -2);  // as precise as +0.5
    EXPECT_EQ(MathUtil::GetPrecision(7.0), 0);
    EXPECT_EQ(MathUtil::GetTolerance(0.5), 1e-10);
    EXPECT_EQ(MathUtil::GetTolerance(1e-12), 1e-13);
    EXPECT_EQ(MathUtil::GetNumberAfterPoint(0.1 + 0.2), 1);  // 15 significant digits: 0.3
    EXPECT_EQ(MathUtil::GetNumberAfterPoint(12.375), 3);
    EXPECT_EQ(MathUtil::GetNumberAfterPoint(1e20), 0);
    EXPECT_EQ(MathUtil::GetNumberAfterPoint(1.5e-27), 28);  // at most 28 decimals
    EXPECT_EQ(MathUtil::GetNumberAfterPoint(1e-30), 0);
    EXPECT_EQ(MathUtil::GetNumberAfterPoint(kNaN), 0);
}

}  // namespace
}  // namespace Quiren

namespace Quiren {
namespace {

struct TestPoint {
    int32_t X = 0;
    int32_t Y = 0;
};
struct TestPointF {
    float X = 0;
    float Y = 0;
};
struct TestRectangleF {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;
};

TEST(MathUtilTest, GeometryHelpers) {
    const std::vector<TestPoint> line{{0, 0}, {10, 100}};
    EXPECT_EQ(MathUtil::GetPolylineY<TestPoint>(5, line), 50);
    EXPECT_EQ(MathUtil::GetPolylineY<TestPoint>(15, line), 150);
    EXPECT_EQ(MathUtil::GetPolylineY<TestPoint>(-1, line), 0);
    const std::vector<TestPoint> bent{{0, 0}, {10, 100}, {20, 100}};
    EXPECT_EQ(MathUtil::GetPolylineY<TestPoint>(12, bent), 100);
    const std::vector<TestPoint> unordered{{0, 0}, {10, 100}, {10, 50}};
    EXPECT_THROW(MathUtil::GetPolylineY<TestPoint>(12, unordered), ArgumentException);
    EXPECT_THROW(MathUtil::GetPolylineY<TestPoint>(0, std::vector<TestPoint>{{0, 0}}), ArgumentException);
    EXPECT_THROW(MathUtil::GetPolylineY<TestPoint>(0, std::vector<TestPoint>{}), ArgumentException);

    EXPECT_TRUE(MathUtil::AreEqual(TestPointF{1.0f, 2.0f}, TestPointF{1.0f, 2.0f}));
    EXPECT_FALSE(MathUtil::AreEqual(TestPointF{1.0f, 2.0f}, TestPointF{1.0f, 2.5f}));
    EXPECT_FALSE(MathUtil::AreEqual(TestRectangleF{0, 0, 1, 1}, TestRectangleF{0, 0, 1, 2}));
    TestRectangleF normal = MathUtil::NormalizeRectangle(TestRectangleF{10, 10, -4, -6});
    EXPECT_EQ(normal.X, 6);
    EXPECT_EQ(normal.Y, 4);
    EXPECT_EQ(normal.Width, 4);
    EXPECT_EQ(normal.Height, 6);
}

}  // namespace
}  // namespace Quiren
