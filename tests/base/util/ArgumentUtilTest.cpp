#include "base/util/ArgumentUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/core/Exceptions.h"

namespace Quiren {
namespace {

TEST(ArgumentUtilTest, RangeErrorNamesBoundsAndParameter) {
    ArgumentUtil::CheckRangeInclusive(5, 5, 5, u"x");
    try {
        ArgumentUtil::CheckRangeInclusive(6, 1, 5, u"x");
        FAIL();
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.Message(), u"Expected a value between 1 and 5.");
        EXPECT_EQ(e.ParamName(), u"x");
    }
    try {
        ArgumentUtil::CheckRangeInclusive(std::nan(""), 0.5, 2.25, u"d");
        FAIL();
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.Message(), u"Expected a value between 0.5 and 2.25.");
        EXPECT_EQ(e.ParamName(), u"d");
    }
}

TEST(ArgumentUtilTest, HasCharsRejectsNullAndEmpty) {
    for (const String& value : {String(), String(u"")}) {
        try {
            ArgumentUtil::CheckHasChars(value, u"text");
            FAIL();
        } catch (const ArgumentException& e) {
            EXPECT_EQ(e.Message(), u"The argument cannot be null or empty string.");
            EXPECT_EQ(e.ParamName(), u"text");
        }
    }
    ArgumentUtil::CheckHasChars(u" ", u"text");
    EXPECT_THROW(ArgumentUtil::CheckNotNull(static_cast<const Object*>(nullptr), u"o"),
                 ArgumentNullException);
    EXPECT_THROW(ArgumentUtil::CheckNotNull(String(), u"s"), ArgumentNullException);
}

TEST(ArgumentUtilTest, SignChecks) {
    const double nan = std::nan("");
    EXPECT_THROW(ArgumentUtil::CheckPositive(0, u"n"), ArgumentOutOfRangeException);
    EXPECT_THROW(ArgumentUtil::CheckPositive(nan, u"n"), ArgumentOutOfRangeException);
    EXPECT_THROW(ArgumentUtil::CheckNonNegative(-1, u"n"), ArgumentOutOfRangeException);
    EXPECT_THROW(ArgumentUtil::CheckNonNegative(nan, u"n"), ArgumentOutOfRangeException);
    ArgumentUtil::CheckNonNegative(0, u"n");
    ArgumentUtil::CheckNonNegative(-0.0, u"n");
    try {
        ArgumentUtil::CheckPositive(-2.5, u"n");
        FAIL();
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.Message(), u"Expected a positive value.");
    }
    try {
        ArgumentUtil::CheckNonNegative(-1, u"n");
        FAIL();
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.Message(), u"Expected a non-negative value.");
    }
}

TEST(ArgumentUtilTest, ValidateRangeClampsOrRejects) {
    EXPECT_EQ(ArgumentUtil::ValidateRange(-1, 0, 7, 10, 9, false, u"v"), 7);
    EXPECT_EQ(ArgumentUtil::ValidateRange(11, 0, 7, 10, 9, false, u"v"), 9);
    EXPECT_EQ(ArgumentUtil::ValidateRange(4, 0, 7, 10, 9, true, u"v"), 4);
    EXPECT_TRUE(std::isnan(ArgumentUtil::ValidateRange(std::nan(""), 0, 0, 10, 10, true, u"v")));
    try {
        ArgumentUtil::ValidateRange(11, 0, 0, 10, 10, true, u"v");
        FAIL();
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.Message(), u"Specified argument was out of the range of valid values.");
        EXPECT_EQ(e.ParamName(), u"v");
    }
}

class Hashed : public Object {
public:
    int32_t GetHashCode() const override { return 42; }
};
class DerivedHashed : public Hashed {};

TEST(ArgumentUtilTest, NullPairsAndExactTypeMatch) {
    Hashed a, b;
    DerivedHashed d;
    EXPECT_TRUE(ArgumentUtil::OneIsNull(&a, nullptr));
    EXPECT_FALSE(ArgumentUtil::OneIsNull(nullptr, nullptr));
    EXPECT_TRUE(ArgumentUtil::BothAreNull(nullptr, nullptr));
    EXPECT_TRUE(ArgumentUtil::BothAreNotNull(&a, &b));
    EXPECT_TRUE(ArgumentUtil::TypeAndHashCodeMatches(&a, &a));
    EXPECT_TRUE(ArgumentUtil::TypeAndHashCodeMatches(&a, &b));
    EXPECT_FALSE(ArgumentUtil::TypeAndHashCodeMatches(&a, &d));
    EXPECT_FALSE(ArgumentUtil::TypeAndHashCodeMatches(&a, nullptr));
}

}  // namespace
}  // namespace Quiren
