#include "base/util/StringUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

#include "base/core/Exceptions.h"
#include "base/util/StringOrdinalComparer.h"
#include "base/util/StringUtilPal.h"

namespace Quiren {
namespace {

std::u16string Hex(const ByteArray& bytes) {
    return bytes.IsNull() ? u"(null)" : StringUtil::BytesToHex(bytes).ToU16String();
}

// The worked examples for the hex, Base64 and trimming helpers, each as text in and text out
// (byte results shown as hex).
TEST(StringUtilTest, WorkedExamples) {
    struct Case {
        const char* label;
        std::function<std::u16string()> run;
        std::u16string expected;
    } cases[] = {
        {"BytesToHex",
         [] {
             return StringUtil::BytesToHex(ByteArray{0x0A, 0xFF}).ToU16String();
         },
         u"0AFF"},
        {"BytesToHex reversed",
         [] {
             return StringUtil::BytesToHex(ByteArray{0x0A, 0xFF}, 0, 2, true).ToU16String();
         },
         u"FF0A"},
        {"BytesToHex range",
         [] {
             return StringUtil::BytesToHex(ByteArray{1, 2, 3, 4}, 1, 2, false).ToU16String();
         },
         u"0203"},
        {"HexToBytes skips x", [] { return Hex(StringUtil::HexToBytes(u"0x1F")); }, u"01"},
        {"HexToBytes odd digit dropped", [] { return Hex(StringUtil::HexToBytes(u"ABC")); }, u"AB"},
        {"HexToBytes empty", [] { return Hex(StringUtil::HexToBytes(u"")); }, u""},
        {"HexToBytes separators", [] { return Hex(StringUtil::HexToBytes(u"a b-c d")); }, u"ABCD"},
        {"RestoreBase64String", [] { return StringUtil::RestoreBase64String(u"QUJD\nRA").ToU16String(); },
         u"QUJDRA=="},
        {"RestoreBase64String trailing =",
         [] { return StringUtil::RestoreBase64String(u"QUJD===").ToU16String(); }, u"QUJD"},
        {"RestoreBase64String one over",
         [] { return StringUtil::RestoreBase64String(u"QUJDR").ToU16String(); }, u"QUJDR==="},
        {"Base64 restored", [] { return Hex(StringUtil::ConvertFromBase64Safe(u"QUJD\nRA")); }, u"41424344"},
        {"Base64 plain", [] { return Hex(StringUtil::TryConvertFromBase64String(u"QUJDRA==", false)); },
         u"41424344"},
        {"Base64 refused", [] { return Hex(StringUtil::TryConvertFromBase64String(u"QUJDRA", false)); }, u""},
        {"Base64 '=' inside refused",
         [] { return Hex(StringUtil::TryConvertFromBase64String(u"QQ==QUJD", false)); }, u""},
        {"Base64 null", [] { return Hex(StringUtil::TryConvertFromBase64String(String(), true)); }, u""},
        {"Base64 strict", [] { return Hex(StringUtil::ConvertFromBase64String(u"QUJD\nRA==")); },
         u"41424344"},
        {"Base64 strict empty", [] { return Hex(StringUtil::ConvertFromBase64String(u"")); }, u""},
        {"Ellipsisize 5", [] { return StringUtil::Ellipsisize(u"abcdefgh", 5).ToU16String(); }, u"ab..."},
        {"Ellipsisize 3", [] { return StringUtil::Ellipsisize(u"abcdefgh", 3).ToU16String(); }, u"abc"},
        {"Ellipsisize 8", [] { return StringUtil::Ellipsisize(u"abcdefgh", 8).ToU16String(); }, u"abcdefgh"},
        {"Ellipsisize 0", [] { return StringUtil::Ellipsisize(u"abcdefgh", 0).ToU16String(); }, u""},
        {"Truncate", [] { return StringUtil::Truncate(u"abcdefgh", 2).ToU16String(); }, u"ab"},
        {"TrimEndNonDigits", [] { return StringUtil::TrimEndNonDigits(u"abc12de").ToU16String(); }, u"abc12"},
        {"TrimEndNonDigits no digit", [] { return StringUtil::TrimEndNonDigits(u"abc").ToU16String(); },
         u"abc"},
        {"TrimStart count", [] { return StringUtil::TrimStart(u" \u00A0\t x", 2).ToU16String(); }, u"\t x"},
        {"TrimStart builder",
         [] {
             StringBuilder b(u" \u2003\u00A0ab ");
             StringUtil::TrimStart(b);
             return std::u16string(b.View());
         },
         u"ab "},
        {"TrimEnd builder",
         [] {
             StringBuilder b(u" ab\u000B\u0085 ");
             StringUtil::TrimEnd(b);
             return std::u16string(b.View());
         },
         u" ab"},
        {"TrimEnd builder all space",
         [] {
             StringBuilder b(u" \t");
             StringUtil::TrimEnd(b);
             return std::u16string(b.View());
         },
         u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.run(), c.expected);
    }
    String eight = u"abcdefgh";
    EXPECT_EQ(StringUtil::Ellipsisize(eight, 9).Data(), eight.Data());
}

TEST(StringUtilTest, StrictBase64RefusesWhatTheLenientFormDrops) {
    for (std::u16string_view text :
         {u"QUJDRA", u"QQ==QUJD", u"QUJD*A==", u"QUJDRA===", u"QUJD!", u"QUJ", u"QU=D", u"QUJD====="}) {
        SCOPED_TRACE(String(text).ToUtf8());
        EXPECT_THROW((void)StringUtil::ConvertFromBase64String(String(text)), FormatException);
    }
    EXPECT_THROW((void)StringUtil::ConvertFromBase64String(String()), ArgumentNullException);
}

TEST(StringUtilTest, CharacterClassesDifferAsDocumented) {
    EXPECT_FALSE(StringUtil::IsWhiteSpace(0xA0));
    EXPECT_FALSE(StringUtil::IsWhiteSpace(0x0B));
    EXPECT_EQ(StringUtil::IndexOfNonWhitespace(u"\u00A0\u000Bx"), 2);
    EXPECT_EQ(StringUtil::IndexOfNonWhitespace(String()), -1);
    EXPECT_EQ(StringUtil::IndexOfNonWhitespace(u"  x", -1), -1);
    EXPECT_TRUE(StringUtil::ContainsOnlyWhitespaces(String()));
    EXPECT_TRUE(StringUtil::ContainsOnlyWhitespaces(static_cast<const StringBuilder*>(nullptr)));
    EXPECT_FALSE(StringUtil::ContainsOnlySpaces(u" \t"));
    EXPECT_TRUE(StringUtil::ContainsAnyWhitespaces(u"a\u3000b"));
    EXPECT_FALSE(StringUtil::IsLetter(0xE9));
    EXPECT_EQ(StringUtil::IndexOfLetter(u"1-\u00E9"), 2);
    EXPECT_EQ(StringUtil::IndexOfWordBreak(u"ab\u0663c d"), 4);  // Arabic-Indic digit is no break
    EXPECT_TRUE(StringUtil::IsDoubleQuote(0x201E));
    EXPECT_FALSE(StringUtil::IsDoubleQuote(u'\''));
    EXPECT_TRUE(StringUtil::IsPunctuationMark(0xBF));
    EXPECT_TRUE(StringUtil::IsPrivateUseCategory(0xE000));
    EXPECT_TRUE(StringUtil::IsHexadecimal(u"09afAF"));
    EXPECT_FALSE(StringUtil::IsDecimal(u"\u0663"));
    EXPECT_TRUE(StringUtil::ContainsOnlyAscii(u""));
    EXPECT_EQ(StringUtil::IndexOfNotEqualTo(u"aaab", u'a', 1), 3);
    StringBuilder b(u"hello");
    EXPECT_TRUE(StringUtil::IsEndsWith(&b, u"llo"));
    EXPECT_TRUE(StringUtil::IsEndsWith(&b, u""));
    EXPECT_FALSE(StringUtil::IsEndsWith(&b, String()));
    EXPECT_FALSE(StringUtil::IsEndsWith(nullptr, u""));
}

TEST(StringUtilTest, ComparisonCore) {
    EXPECT_LT(StringUtil::CompareOrdinalIgnoreCase(u"abc", u"ABD"), 0);
    EXPECT_EQ(StringUtil::CompareOrdinalIgnoreCase(u"ab", u"ABC"), -1);
    EXPECT_EQ(StringUtil::CompareOrdinalIgnoreCase(String(), u""), -1);
    EXPECT_GT(StringUtil::CompareOrdinalIgnoreCase(u"", String()), 0);
    EXPECT_EQ(StringUtil::CompareOrdinalIgnoreCase(String(), String()), 0);
    EXPECT_GT(StringUtil::CompareOrdinalIgnoreCase(u"_", u"a"), 0);  // letters compare as upper case
    EXPECT_GT(StringUtil::CompareOrdinalIgnoreCase(u"[", u"z"), 0);
    // Upper cases differ but their lower cases agree: the Kelvin sign and 'k'.
    EXPECT_TRUE(StringUtil::EqualsOrdinalIgnoreCase(u"\u212A", u"k"));
    EXPECT_FALSE(StringUtil::EqualsOrdinalIgnoreCase(u"\u00DF", u"SS"));
    EXPECT_FALSE(StringUtil::EqualsOrdinalIgnoreCase(u"a", String()));
    EXPECT_TRUE(StringUtil::StartsWithOrdinalIgnoreCase(u"Hello", u"hE"));
    EXPECT_FALSE(StringUtil::StartsWithOrdinalIgnoreCase(u"He", u"Hello"));
    EXPECT_TRUE(StringUtil::EqualsIgnoreCase(String(), String()));
    EXPECT_FALSE(StringUtil::EqualsIgnoreCase(String(), u""));
    EXPECT_EQ(StringUtil::IndexOfIgnoreCase(u"xxHeLLo", u"hello"), 2);
    EXPECT_EQ(StringUtil::IndexOfIgnoreCase(u"abc", u""), 0);
    EXPECT_TRUE(StringUtil::Contains(u"abc", u"B", true));
    EXPECT_FALSE(StringUtil::Contains(u"abc", u"B", false));

    std::vector<String> words = {u"b", String(), u"A", u"a-b", u"ab"};
    std::sort(words.begin(), words.end(), StringOrdinalIgnoreCaseComparer::Instance());
    EXPECT_EQ(words[0], String());
    EXPECT_EQ(words[1], u"A");
    std::sort(words.begin(), words.end(), StringOrdinalComparer::Instance());
    EXPECT_EQ(words[1], u"A");
    EXPECT_EQ(words[4], u"b");
    // String sort keeps the hyphen as a symbol, before letters.
    EXPECT_LT(StringUtil::CompareStringSort(u"a-c", u"ab"), 0);
    EXPECT_LT(StringUtil::CompareStringSort(u"a", u"B"), 0);
    EXPECT_LT(StringUtil::CompareStringSort(String(), u""), 0);
}

TEST(StringUtilTest, Transformations) {
    String plain = u"abc-1";
    EXPECT_EQ(StringUtil::AsciiLowerCase(plain).Data(), plain.Data());
    EXPECT_EQ(StringUtil::AsciiLowerCase(u"AbÇ"), u"abÇ");
    EXPECT_EQ(StringUtil::CapitalizeWords(u"hELLO wORLD-2x"), u"Hello World-2x");
    EXPECT_EQ(StringUtil::CapitalizeString(u"  élan vital"), u"  Élan vital");
    EXPECT_EQ(StringUtil::CapitalizeString(u"-- "), u"-- ");
    EXPECT_EQ(StringUtil::ToFullWidth(u"A b"), u"\uFF21\u3000\uFF42");
    EXPECT_EQ(StringUtil::ToFullWidth(String()), u"");
    EXPECT_EQ(StringUtil::FormatCharCase(u"ab c", CharCase::Upper), u"AB C");
    EXPECT_EQ(StringUtil::FormatCharCase(u"aB c", CharCase::FirstCapital), u"AB c");
    EXPECT_EQ(StringUtil::FormatCharCase(u"aB c", CharCase::Title), u"Ab C");
    try {
        (void)StringUtil::FormatCharCase(u"x", static_cast<CharCase>(6));
        ADD_FAILURE();
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), u"Unknown char case specified.");
    }
    EXPECT_THROW((void)StringUtil::CapitalizeWords(String()), ArgumentNullException);
    EXPECT_EQ(StringUtil::AppendCommaSeparated(u"", u"x"), u"x");
    EXPECT_EQ(StringUtil::AppendCommaSeparated(u"a", String()), u"a");
    EXPECT_EQ(StringUtil::AppendCommaSeparated(u"a", u"b"), u"a,b");
    EXPECT_TRUE(StringUtil::AppendCommaSeparated(u"", String()).IsNull());
    EXPECT_EQ(StringUtil::RemoveSubstring(u"abXYcdXY", u"XY"), u"abcd");
    EXPECT_EQ(StringUtil::ReverseString(u"abc"), u"cba");
    EXPECT_EQ(StringUtil::RemoveAllWhitespaces(u" a\u00A0b ")->ToString(), u"ab");
    EXPECT_EQ(StringUtil::RemoveAllWhitespaces(String()), nullptr);
    EXPECT_EQ(StringUtilPal::PadRight(u"ab", 4, u'.'), u"ab..");
    EXPECT_EQ(StringUtil::NewLine(), u"\n");
}

TEST(StringUtilTest, HexDigitErrorsNameTheFailingStep) {
    EXPECT_EQ(StringUtil::HexCharToDigit(u'f'), 15);
    EXPECT_EQ(StringUtil::HexCharToDigit(u'7'), 7);
    struct Case {
        char16_t c;
        const char16_t* paramName;
    } cases[] = {{u':', u"letter"}, {u'[', u"letter"}, {u'G', u"digit"}, {u'/', u"digit"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.c));
        try {
            (void)StringUtil::HexCharToDigit(c.c);
            ADD_FAILURE();
        } catch (const ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.ParamName(), std::u16string_view(c.paramName));
        }
    }
    EXPECT_THROW((void)StringUtil::BytesToHex(ByteArray{1, 2}, 1, 2, false), ArgumentOutOfRangeException);
    EXPECT_THROW((void)StringUtil::BytesToHex(ByteArray()), ArgumentNullException);
}

}  // namespace
}  // namespace Quiren
