#include "base/util/DoublePal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Quiren {
namespace {

TEST(DoublePalTest, ConversionsAndTrim) {
    EXPECT_EQ(DoublePal::ToInt(-2.9), -2);
    EXPECT_EQ(DoublePal::ToInt(std::nan("")), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(DoublePal::RoundToIntUp(2.5), 3);
    EXPECT_EQ(DoublePal::RoundToIntUp(-2.5), -3);
    EXPECT_EQ(DoublePal::RoundToIntUp(3e9), std::numeric_limits<int32_t>::min());
    EXPECT_DOUBLE_EQ(DoublePal::Trim(1.999, 2), 1.99);
    EXPECT_DOUBLE_EQ(DoublePal::Trim(-1.999, 2), -1.99);
}

TEST(DoublePalTest, HashFoldsZerosAndNaN) {
    EXPECT_EQ(DoublePal::GetHashCode(0.0), 0);
    EXPECT_EQ(DoublePal::GetHashCode(-0.0), 0);
    EXPECT_EQ(DoublePal::GetHashCode(std::nan("")), 0x7FF00000);
    EXPECT_EQ(DoublePal::GetHashCode(-std::nan("")), 0x7FF00000);
    EXPECT_EQ(DoublePal::GetHashCode(std::numeric_limits<double>::infinity()), 0x7FF00000);
    EXPECT_EQ(DoublePal::GetHashCode(1.0), 0x3FF00000);
    EXPECT_EQ(DoublePal::GetHashCode(-std::numeric_limits<double>::infinity()),
              static_cast<int32_t>(0xFFF00000));
}

}  // namespace
}  // namespace Quiren
