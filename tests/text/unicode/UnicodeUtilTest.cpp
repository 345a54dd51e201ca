#include "text/unicode/UnicodeUtil.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "text/unicode/BidiCharacterMirrorResolver.h"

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

TEST(UnicodeUtilTest, ConvertFromAndToUtf32) {
    EXPECT_EQ(UnicodeUtil::ConvertFromUtf32(0x1F600), u"\U0001F600");
    EXPECT_EQ(UnicodeUtil::ConvertFromUtf32(0xD800).Length(), 1);  // a surrogate code point is one unit
    EXPECT_EQ(UnicodeUtil::GetLenFromUtf32(0x10000), 2);
    EXPECT_EQ(UnicodeUtil::GetLenFromUtf32(0xFFFF), 1);
    for (int32_t bad : {-1, 0x110000}) {
        for (auto call : {+[](int32_t cp) { (void)UnicodeUtil::ConvertFromUtf32(cp); },
                          +[](int32_t cp) { (void)UnicodeUtil::GetLenFromUtf32(cp); }}) {
            try {
                call(bad);
                ADD_FAILURE() << bad;
            } catch (const ArgumentOutOfRangeException& e) {
                EXPECT_EQ(e.ParamName(), u"utf32Char");
            }
        }
    }
    EXPECT_EQ(UnicodeUtil::ConvertToUtf32(0xD83D, 0xDE00), 0x1F600);
    try {
        (void)UnicodeUtil::ConvertToUtf32(0xDE00, 0xD83D);
        ADD_FAILURE();
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), u"leadSurrogate");
    }
    try {
        (void)UnicodeUtil::ConvertToUtf32(0xD83D, u'a');
        ADD_FAILURE();
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), u"tailSurrogate");
    }
    const char16_t units[] = {u'a', 0xD83D, 0xDE00, 0xD83D};
    String s(units, 4);
    EXPECT_EQ(UnicodeUtil::ConvertToUtf32(s, 1), 0x1F600);
    EXPECT_EQ(UnicodeUtil::ConvertToUtf32(s, 2), 0xDE00);
    EXPECT_EQ(UnicodeUtil::ConvertToUtf32(s, 3), 0xD83D);  // a lead at the end
    EXPECT_THROW((void)UnicodeUtil::ConvertToUtf32(String(), 0), ArgumentNullException);
    EXPECT_THROW((void)UnicodeUtil::ConvertToUtf32(s, -1), ArgumentOutOfRangeException);
}

TEST(UnicodeUtilTest, ReverseKeepsPairsInOrder) {
    EXPECT_EQ(UnicodeUtil::ReverseString(u"a\U0001F600"), u"\U0001F600a");
    EXPECT_EQ(UnicodeUtil::ReverseString(u"abc"), u"cba");
    EXPECT_TRUE(UnicodeUtil::ReverseString(String()).IsNull());
    String one(u"x");
    EXPECT_EQ(UnicodeUtil::ReverseString(one).Data(), one.Data());
}

TEST(UnicodeUtilTest, MirrorAndTrim) {
    EXPECT_EQ(UnicodeUtil::MirrorCharacters(u"a(b)"), u"a)b(");
    EXPECT_EQ(UnicodeUtil::MirrorCharacters(u"\u00AB<\u2264\uFF62"), u"\u00BB>\u2265\uFF63");
    String plain(u"plain text");
    EXPECT_EQ(UnicodeUtil::MirrorCharacters(plain).Data(), plain.Data());
    const char16_t withNull[] = {u'a', u'b', u'c', 0, u'd'};
    EXPECT_EQ(UnicodeUtil::TrimFromTerminatingNull(String(withNull, 5)), u"abc");
    EXPECT_EQ(UnicodeUtil::TrimFromTerminatingNull(plain).Data(), plain.Data());
}

TEST(UnicodeUtilTest, MirrorTableHoldsMutualPairs) {
    int32_t mirrored = 0;
    for (int32_t ch = 0; ch <= 0xFFFF; ++ch) {
        char16_t mirror = BidiCharacterMirrorResolver::GetBidiCharacterMirror(static_cast<char16_t>(ch));
        if (mirror == ch)
            continue;
        ++mirrored;
        EXPECT_EQ(BidiCharacterMirrorResolver::GetBidiCharacterMirror(mirror), ch) << ch;
    }
    EXPECT_EQ(mirrored, 360);
    EXPECT_EQ(BidiCharacterMirrorResolver::GetBidiCharacterMirror(0x2AF7), 0x2AF7);  // left unpaired
    EXPECT_EQ(BidiCharacterMirrorResolver::GetBidiCharacterMirror(0x2215), 0x29F5);
}

TEST(UnicodeUtilTest, ScriptRanges) {
    EXPECT_TRUE(UnicodeUtil::IsArabicCharacter(0x0780));  // Thaana counts
    EXPECT_TRUE(UnicodeUtil::IsArabicCharacter(0xFEFF));
    EXPECT_FALSE(UnicodeUtil::IsArabicCharacter(0x0800));
    EXPECT_TRUE(UnicodeUtil::IsPuaCharacter(0x10FFFD));
    EXPECT_FALSE(UnicodeUtil::IsPuaCharacter(0x10FFFE));
    EXPECT_FALSE(UnicodeUtil::IsPuaCharacter(0xF900));
    EXPECT_TRUE(UnicodeUtil::IsSurrogate(0xDFFF));
    EXPECT_FALSE(UnicodeUtil::IsSurrogate(0xE000));
    EXPECT_TRUE(UnicodeUtil::IsSupplementaryPlanesCharacter(0x10FFFF));
    EXPECT_FALSE(UnicodeUtil::IsValidUtf32(0x110000));
}

}  // namespace
}  // namespace Quiren
