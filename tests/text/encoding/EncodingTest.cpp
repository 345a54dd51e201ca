#include "text/encoding/Encoding.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/core/Exceptions.h"
#include "text/encoding/CodePageTable.h"

namespace Quiren {
namespace {

ByteArray Bytes(std::initializer_list<uint8_t> bytes) {
    return ByteArray(bytes);
}

std::vector<uint8_t> Vector(const ByteArray& bytes) {
    return std::vector<uint8_t>(bytes.Span().begin(), bytes.Span().end());
}

TEST(EncodingTest, Windows1252KeepsEveryByte) {
    Ref<Encoding> cp1252 = Encoding::GetEncoding(1252);
    EXPECT_EQ(cp1252->GetString(Bytes({0x80, 0x81, 0x8D, 0x9F, 0xE9, 0x41})),
              u"\u20AC\u0081\u008D\u0178\u00E9A");
    EXPECT_TRUE(cp1252->IsSingleByte());
    EXPECT_EQ(cp1252->WebName(), u"windows-1252");
    ByteArray all(256);
    for (int i = 0; i < 256; ++i)
        all[i] = static_cast<uint8_t>(i);
    EXPECT_TRUE(cp1252->GetBytes(cp1252->GetString(all).View()).ContentEquals(all));
    EXPECT_TRUE(cp1252->GetBytes(u"\u20AC\u4E00\U0001F600").ContentEquals(Bytes({0x80, '?', '?'})));
    EXPECT_EQ(Encoding::GetEncoding(1252).Get(), cp1252.Get());  // shared
}

TEST(EncodingTest, RoundTripsAcrossBackends) {
    struct Case {
        int32_t codePage;
        std::u16string_view text;
    } cases[] = {
        {65001, u"a\u00E9\U0001F600"},
        {1200, u"a\u00E9\U0001F600"},
        {1201, u"a\u00E9"},
        {12000, u"\U0001F600x"},
        {12001, u"x\U0001F600"},
        {932, u"\u65E5\u672C\u8A9E\uFF71"},
        {936, u"\u4E2D\u6587"},
        {949, u"\uD55C"},
        {950, u"\u4E2D\u6587"},
        {54936, u"\u4E2D\U0001F600"},
        {51932, u"\u65E5\u672C"},
        {50220, u"\u65E5\u672C"},
        {65000, u"A+B\u00E9"},
        {28591, u"\u00FF"},
        {20866, u"\u0416"},
        {437, u"\u2592"},
        {37, u"Hello"},
        {1361, u"\uD55C\uAE00"},
        {10079, u"\u00C4x"},
        {10000, u"\u00C4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.codePage);
        Ref<Encoding> encoding = Encoding::GetEncoding(c.codePage);
        ASSERT_TRUE(encoding);
        EXPECT_EQ(encoding->CodePage(), c.codePage);
        EXPECT_EQ(encoding->GetString(encoding->GetBytes(c.text)).View(), c.text);
    }
}

// Each conversion follows its own policy: a replacement restarts for every bad piece, a dropping
// policy leaves the piece out and remembers it; the default conversions stay as they were.
TEST(EncodingTest, FallbackPoliciesPerConversion) {
    Ref<Encoding> utf16 = Encoding::GetEncoding(1200);
    EncodingFallback one = EncodingFallback::Replace(u"\u0001");
    EXPECT_EQ(
        utf16->GetString(std::span<const uint8_t>(Bytes({0x00, 0xD8, 0x61, 0x00, 0x00, 0xDC}).Span()), one),
        u"\u0001a\u0001");
    EXPECT_FALSE(one.IsError());
    EncodingFallback question = EncodingFallback::Replace(u"?");
    EXPECT_EQ(Vector(utf16->GetBytes(u"a\xD800", question)), std::vector<uint8_t>({0x61, 0x00, 0x3F, 0x00}));
    EXPECT_EQ(Vector(utf16->GetBytes(u"a\xD800")), std::vector<uint8_t>({0x61, 0x00, 0xFD, 0xFF}));

    struct Row {
        int32_t codePage;
        std::u16string unencodable;
        ByteArray undecodable;
    } rows[] = {
        {1253, u"\u4E00", Bytes({0x41, 0xD2})},   // single-byte table
        {65001, u"\xDC00", Bytes({0x41, 0xFF})},  // ICU
        {1361, u"\u00E9", Bytes({0x41, 0x84})},   // iconv
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.codePage);
        Ref<Encoding> encoding = Encoding::TryGetEncoding(row.codePage);
        if (!encoding)
            continue;
        EncodingFallback drop = EncodingFallback::Drop();
        EXPECT_EQ(Vector(encoding->GetBytes(u"A" + row.unencodable, drop)), std::vector<uint8_t>({0x41}));
        EXPECT_TRUE(drop.IsError());
        EncodingFallback dropBytes = EncodingFallback::Drop();
        EXPECT_EQ(encoding->GetString(std::span<const uint8_t>(row.undecodable.Span()), dropBytes), u"A");
        EXPECT_TRUE(dropBytes.IsError());
        EncodingFallback fine = EncodingFallback::Drop();
        EXPECT_EQ(encoding->GetString(std::span<const uint8_t>(Bytes({0x41, 0x42}).Span()), fine), u"AB");
        EXPECT_FALSE(fine.IsError());
        EncodingFallback star = EncodingFallback::Replace(u"**");
        EXPECT_EQ(Vector(encoding->GetBytes(u"A" + row.unencodable, star)),
                  std::vector<uint8_t>({0x41, 0x2A, 0x2A}));
        EXPECT_EQ(encoding->GetString(row.undecodable), u"A\uFFFD");
    }
}

TEST(EncodingTest, DecoderCarriesSplitCharacters) {
    for (int32_t codePage : {65001, 932, 1361}) {
        SCOPED_TRACE(codePage);
        Ref<Encoding> encoding = Encoding::GetEncoding(codePage);
        std::u16string expected = codePage == 1361 ? u"\uD55Cx\uAE00" : u"\u65E5x\u672C";
        ByteArray bytes = encoding->GetBytes(expected);
        std::unique_ptr<Decoder> decoder = encoding->CreateDecoder();
        std::u16string text;
        for (uint8_t b : bytes)
            decoder->Decode(std::span<const uint8_t>(&b, 1), false, text);
        decoder->Decode({}, true, text);
        EXPECT_EQ(text, expected);
    }
    // Malformed and truncated input becomes U+FFFD, never an error.
    EXPECT_EQ(Encoding::Utf8().GetString(Bytes({0x41, 0xFF, 0xE6, 0x97})), u"A\uFFFD\uFFFD");
}

TEST(EncodingTest, LooksUpNamesAndReportsUnknownPages) {
    struct Case {
        const char16_t* name;
        int32_t codePage;
    } cases[] = {
        {u"utf-8", 65001},        {u"UTF-8", 65001},     {u"Shift_JIS", 932},    {u"EUC-JP", 51932},
        {u"EUC-KR", 51949},       {u"GB18030", 54936},   {u"Big5", 950},         {u"ISO-2022-JP", 50220},
        {u"ISO-2022-KR", 50225},  {u"x-cp50227", 50227}, {u"ISO-8859-1", 28591}, {u"windows-1252", 1252},
        {u"ISO-8859-8-I", 38598}, {u"KOI8-R", 20866},    {u"UTF-16BE", 1201},    {u"UTF-16LE", 1200},
        {u"UTF-32BE", 12001},     {u"UTF-32LE", 12000},  {u"utf-7", 65000},      {u"Windows-1250", 1250}};
    for (const auto& c : cases) {
        SCOPED_TRACE(String(std::u16string_view(c.name)).ToUtf8());
        EXPECT_EQ(Encoding::GetEncoding(String(std::u16string_view(c.name)))->CodePage(), c.codePage);
    }
    try {
        (void)Encoding::GetEncoding(10001);
        ADD_FAILURE();
    } catch (const NotSupportedException& e) {
        EXPECT_EQ(e.Message(), u"No data is available for encoding 10001.");
    }
    EXPECT_THROW((void)Encoding::GetEncoding(65536), ArgumentOutOfRangeException);
    EXPECT_THROW((void)Encoding::GetEncoding(u"no-such-encoding"), ArgumentException);
    EXPECT_FALSE(Encoding::TryGetEncoding(u"no-such-encoding"));
    EXPECT_FALSE(Encoding::TryGetEncoding(4));
}

TEST(EncodingTest, EveryTableEntryOpens) {
    for (const auto& entry : Detail::CodePageEntries()) {
        SCOPED_TRACE(entry.codePage);
        Ref<Encoding> encoding = Encoding::TryGetEncoding(entry.codePage);
        ASSERT_TRUE(encoding);
        EXPECT_EQ(encoding->GetString(encoding->GetBytes(u"Az09")), u"Az09");
    }
}

TEST(EncodingTest, Preambles) {
    EXPECT_TRUE(Encoding::Utf8().GetPreamble().ContentEquals(Bytes({0xEF, 0xBB, 0xBF})));
    EXPECT_TRUE(Encoding::GetEncoding(1201)->GetPreamble().ContentEquals(Bytes({0xFE, 0xFF})));
    EXPECT_EQ(Encoding::GetEncoding(1252)->GetPreamble().Length(), 0);
}

}  // namespace
}  // namespace Quiren

namespace Quiren {
namespace {

TEST(EncodingTest, Utf8WithoutPreambleDiffersOnlyInThePreamble) {
    Encoding& plain = Encoding::Utf8NoBom();
    EXPECT_EQ(plain.GetPreamble().Length(), 0);
    EXPECT_EQ(Encoding::Utf8().GetPreamble().Length(), 3);
    EXPECT_TRUE(plain.Equals(&Encoding::Utf8()));
    EXPECT_EQ(plain.WebName(), u"utf-8");
    EXPECT_EQ(plain.GetBytes(u"\u00e9").Length(), 2);
    EXPECT_EQ(&Encoding::Utf8NoBom(), &plain);
}

}  // namespace
}  // namespace Quiren
