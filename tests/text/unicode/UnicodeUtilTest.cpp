#include "text/unicode/UnicodeUtil.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"

namespace Quiren {
namespace {

TEST(UnicodeUtilTest, AppendUtf32WritesPairsAboveTheBasicPlane) {
    StringBuilder b;
    UnicodeUtil::AppendUtf32(b, u'A');
    UnicodeUtil::AppendUtf32(b, 0x1F600);
    UnicodeUtil::AppendUtf32(b, 0x10FFFF);
    EXPECT_EQ(b.ToString(), u"A\U0001F600\U0010FFFF");
    for (int32_t bad : {-1, 0x110000}) {
        try {
            UnicodeUtil::AppendUtf32(b, bad);
            ADD_FAILURE();
        } catch (const ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.ParamName(), u"utf32Char");
        }
    }
    EXPECT_EQ(b.Length(), 5);
}

TEST(UnicodeUtilTest, IsSurrogatePair) {
    const char16_t units[] = {0xD83D, 0xDE00, 0xD83D};
    String s(units, 3);
    EXPECT_TRUE(UnicodeUtil::IsSurrogatePair(s, 0));
    EXPECT_FALSE(UnicodeUtil::IsSurrogatePair(s, 1));
    EXPECT_FALSE(UnicodeUtil::IsSurrogatePair(s, 2));  // a lead at the end
    EXPECT_THROW((void)UnicodeUtil::IsSurrogatePair(String(), 0), ArgumentNullException);
    EXPECT_THROW((void)UnicodeUtil::IsSurrogatePair(s, 3), ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace Quiren
