#include "base/core/String.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "base/core/StringBuilder.h"

namespace Quiren {
namespace {

TEST(StringTest, CopiesAndSubstringsShareTheBuffer) {
    String a(std::u16string_view(u"hello world"));
    String b = a;
    EXPECT_EQ(a.Data(), b.Data());
    String world = a.Substring(6);
    EXPECT_EQ(world, u"world");
    EXPECT_EQ(world.Data(), a.Data() + 6);
}

TEST(StringTest, NullAndEmptyDiffer) {
    String null;
    String empty = u"";
    EXPECT_TRUE(null.IsNull());
    EXPECT_FALSE(empty.IsNull());
    EXPECT_TRUE(null.IsEmpty());
    EXPECT_NE(null, empty);
    EXPECT_EQ(null, String());
    EXPECT_LT(String::CompareOrdinal(null, empty), 0);
    EXPECT_GT(String::CompareOrdinal(empty, null), 0);
    EXPECT_GT(String::CompareOrdinalIgnoreCase(u"", null), 0);
    EXPECT_LT(String::CompareOrdinalIgnoreCase(u"ab", u"ABC"), 0);
    EXPECT_EQ(String::CompareOrdinalIgnoreCase(u"abc", u"ABC"), 0);
    EXPECT_EQ(String::CompareOrdinalIgnoreCase(u"\u212A", u"k"), 0);  // Kelvin sign: lower cases agree
    EXPECT_GT(String::CompareOrdinalIgnoreCase(u"_", u"a"), 0);        // ASCII letters compare as upper case
}

TEST(StringTest, Utf8RoundTripAndMalformedInput) {
    String s = String::FromUtf8("a\xC3\xA9\xF0\x9F\x98\x80");
    EXPECT_EQ(s, u"a\u00E9\U0001F600");
    EXPECT_EQ(s.ToUtf8(), "a\xC3\xA9\xF0\x9F\x98\x80");
    EXPECT_EQ(String::FromUtf8("\xFFx\xC3"), u"\uFFFDx\uFFFD");
    const char16_t lone[] = {0xD800, u'x'};
    EXPECT_EQ(String(lone, 2).ToUtf8(), "\xEF\xBF\xBDx");
}

TEST(StringTest, RangeErrorsNameTheParameter) {
    String s = u"abc";
    try {
        (void)s.Substring(1, 3);
        FAIL();
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), u"length");
        EXPECT_EQ(e.Message(), u"Specified argument was out of the range of valid values.");
    }
    EXPECT_THROW((void)s.At(3), IndexOutOfRangeException);
}

TEST(StringTest, CaseTrimAndReplace) {
    EXPECT_EQ(String(u"Straße").ToUpperInvariant(), u"STRAßE");  // simple per-unit mapping
    EXPECT_EQ(String(u" \t a b \u00A0").Trim(), u"a b");
    EXPECT_EQ(String(u"a--b--").Replace(u"--", u"+"), u"a+b+");
    EXPECT_THROW((void)String(u"a").Replace(u"", u"x"), ArgumentException);
    StringBuilder sb;
    sb.Append(u"x=").Append(42).AppendFormat(u" {0:X4}|{1,3}|{2}|{3}", 255, u"ab", 0.1 + 0.2, 1e-5);
    EXPECT_EQ(sb.ToString(), u"x=42 00FF| ab|0.30000000000000004|1E-05");
    EXPECT_EQ(Format(u"{0:x2}{{}}{1:D3}", int8_t{-1}, -7), u"ff{}-007");
    EXPECT_THROW((void)Format(u"{1}", 1), FormatException);
}

}  // namespace
}  // namespace Quiren
