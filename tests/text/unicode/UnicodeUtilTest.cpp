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

TEST(UnicodeUtilTest, GetUnicodeBlockByFixedIndex) {
    struct Case {
        int32_t codePoint;
        int32_t block;
    };
    const Case cases[] = {
        {0x0000, 0},    {0x007F, 0},    {0x0080, 1},    {0x05D0, 11},    {0x0600, 12},      {0x08FF, 19},
        {0xFB00, 150},  {0xFB50, 151},  {0xFE70, 157},  {0xFF00, 158},   {0xFFFF, 159},     {0x10000, 160},
        {0x1FFFF, 253}, {0x20000, 254}, {0xE0000, 259}, {0x10FFFF, 262}, {0x7FFFFFFF, 262}, {-5, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UnicodeUtil::GetUnicodeBlock(c.codePoint), c.block) << std::hex << c.codePoint;
}

}  // namespace
}  // namespace Quiren
