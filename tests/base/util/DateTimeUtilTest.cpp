#include "base/util/DateTimeUtil.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"

namespace Quiren {
namespace {

TEST(DateTimeUtilTest, CreatesSafely) {
    EXPECT_EQ(DateTimeUtil::CreateDateTimeSafely(2023, 2, 29, 0, 0, 0, 0), DateTime::MinValue());
    EXPECT_EQ(DateTimeUtil::CreateDateTimeSafely(2024, 2, 29, 23, 59, 59, 999),
              DateTime(2024, 2, 29, 23, 59, 59, 999));
    EXPECT_EQ(DateTimeUtil::CreateDateTimeSafely(2024, 13, 1, 0, 0, 0, 0), DateTime::MinValue());
    EXPECT_EQ(DateTimeUtil::CreateDateTimeSafely(2024, 1, 1, 24, 0, 0, 0), DateTime::MinValue());
    EXPECT_EQ(DateTimeUtil::CreateDateTimeSafely(0, 1, 1, 0, 0, 0, 0), DateTime::MinValue());
    EXPECT_EQ(DateTimeUtil::CreateDateTimeSafely(2024, 1, 1, 0, 0, 0, 1000), DateTime::MinValue());
    EXPECT_EQ(DateTimeUtil::CreateLocalDateTimeSafely(2024, 5, 6, 7, 8, 9, 10).Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTimeUtil::CreateDateTimeSafely(2024, 5, 6, 7, 8, 9, 10).Kind(), DateTimeKind::Unspecified);
}

TEST(DateTimeUtilTest, FileTimesIgnoreTheKind) {
    DateTime epoch = DateTimeUtil::FromFileTimeUtc(0, u"value");
    EXPECT_EQ(epoch, DateTime(1601, 1, 1));
    EXPECT_EQ(epoch.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTimeUtil::ToFileTimeUtc(epoch, u"value"), 0);
    EXPECT_EQ(DateTimeUtil::ToFileTimeUtc(DateTime(1601, 1, 1, DateTimeKind::Local), u"value"), 0);
    try {
        (void)DateTimeUtil::FromFileTimeUtc(-1, u"created");
        ADD_FAILURE();
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), u"created");
    }
    try {
        (void)DateTimeUtil::ToFileTimeUtc(DateTime(1600, 12, 31), u"modified");
        ADD_FAILURE();
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), u"modified");
    }
    EXPECT_THROW((void)DateTimeUtil::FromFileTimeUtc(INT64_MAX, u"x"), ArgumentOutOfRangeException);
    EXPECT_EQ(UtilPal::GetDateTime(epoch), epoch);
}

}  // namespace
}  // namespace Quiren
