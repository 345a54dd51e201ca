#include "base/util/EncodingUtil.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"

namespace Quiren {
namespace {

TEST(EncodingUtilTest, Utf7AndThePlatformLookup) {
    EXPECT_EQ(EncodingUtil::GetEncoding(u"UTF-7")->CodePage(), 65000);
    EXPECT_EQ(EncodingUtil::GetEncoding(65000)->GetString(ByteArray{'A', '+', 'A', 'O', 'k', '-'}),
              u"A\u00E9");
    EXPECT_EQ(EncodingUtil::GetEncoding(u"utf-7")->CodePage(), 65000);  // through the table's lookup
    EXPECT_EQ(EncodingUtil::GetEncoding(1252)->WebName(), u"windows-1252");
    EXPECT_THROW((void)EncodingUtil::GetEncoding(u"bogus"), ArgumentException);
    EXPECT_THROW((void)EncodingUtil::GetEncoding(10001), NotSupportedException);
}

}  // namespace
}  // namespace Quiren
