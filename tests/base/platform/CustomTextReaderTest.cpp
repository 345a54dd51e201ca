#include "base/platform/CustomTextReader.h"

#include <gtest/gtest.h>

#include <string>

#include "base/core/MemoryStream.h"

namespace Quiren::Common {
namespace {

Ref<MemoryStream> StreamOf(std::string_view bytes) {
    return MemoryStream::Create(
        ByteArray(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())));
}

std::string Utf8(const std::u16string& text) {
    return String(text).ToUtf8();
}

// Everything ReadChar hands out, resetting the limit as a scanner would between lines.
std::u16string ReadAll(CustomTextReader& reader) {
    std::u16string text;
    while (reader.HasChars()) {
        text.push_back(reader.ReadChar());
        reader.ResetReadLimit();
    }
    return text;
}

std::span<const uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

TEST(CustomTextReaderTest, ShortStreamIsReadAtOnce) {
    Ref<MemoryStream> stream = StreamOf(std::string(100, 'a'));
    CustomTextReader reader(*stream, Ref<Encoding>(&Encoding::Utf8()));
    EXPECT_TRUE(reader.IsReadCompletely());
    EXPECT_EQ(ReadAll(reader), std::u16string(100, u'a'));
    EXPECT_EQ(reader.ReadChar(), u'\0');
    EXPECT_EQ(reader.TotalCharsRead(), 100);
}

TEST(CustomTextReaderTest, BlocksGrowWhenTheScannerRunsPastTheText) {
    Ref<MemoryStream> exact = StreamOf(std::string(512, 'b'));
    CustomTextReader reader(*exact, Ref<Encoding>(&Encoding::Utf8()));
    EXPECT_FALSE(reader.IsReadCompletely());
    EXPECT_EQ(ReadAll(reader).size(), 512u);
    EXPECT_TRUE(reader.IsReadCompletely());

    Ref<MemoryStream> longer = StreamOf(std::string(3000, 'c'));
    CustomTextReader second(*longer, Ref<Encoding>(&Encoding::Utf8()));
    EXPECT_EQ(ReadAll(second).size(), 3000u);
}

TEST(CustomTextReaderTest, ReadLimitStopsAfter1024Characters) {
    Ref<MemoryStream> stream = StreamOf(std::string(4000, 'd'));
    CustomTextReader reader(*stream, Ref<Encoding>(&Encoding::Utf8()));
    int32_t count = 0;
    while (reader.HasChars()) {
        reader.ReadChar();
        ++count;
    }
    EXPECT_EQ(count, CustomTextReader::kReadLimit);
    reader.StepBack();
    EXPECT_TRUE(reader.HasChars());
    reader.ReadChar();
    EXPECT_FALSE(reader.HasChars());
    reader.ResetReadLimit();
    EXPECT_TRUE(reader.HasChars());
    reader.LockResetReadLimit();
    while (reader.HasChars())
        reader.ReadChar();
    reader.ResetReadLimit();
    EXPECT_FALSE(reader.HasChars());
    EXPECT_EQ(reader.TotalCharsRead(), 2 * CustomTextReader::kReadLimit);
    // StepFirst makes the limit resettable again.
    reader.StepFirst();
    EXPECT_TRUE(reader.HasChars());
    EXPECT_EQ(reader.TotalCharsRead(), 0);
}

TEST(CustomTextReaderTest, ByteOrderMarks) {
    struct Case {
        const char* label;
        std::string bytes;
        size_t bomLength;
        int32_t utf7Shift;
        std::u16string text;
    } cases[] = {
        {"utf-8", "\xEF\xBB\xBFhi", 3, 0, u"hi"},
        {"utf-7", "+/v8-hi", 5, 5, u"hi"},
        {"utf-16le only the mark", std::string("\xFF\xFE", 2), 2, 0, u""},
        {"none", "plain", 0, 0, u"plain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Ref<MemoryStream> stream = StreamOf("xx" + c.bytes);
        stream->SetPosition(2);
        CustomTextReader reader(*stream, Ref<Encoding>(&Encoding::Utf8()));
        EXPECT_EQ(reader.Bom().size(), c.bomLength);
        EXPECT_EQ(reader.Utf7BomShift(), c.utf7Shift);
        reader.SetEncodingByBom();
        EXPECT_EQ(Utf8(ReadAll(reader)), Utf8(c.text));
        reader.RewindStream();
        EXPECT_EQ(stream->Position(), 2 + c.utf7Shift);
    }
}

TEST(CustomTextReaderTest, UnmarkedInputsDecodeAsDetected) {
    std::u16string japanese;
    for (int i = 0; i < 6; ++i)
        japanese += u"今日は良い天気ですね。私は東京に住んでいます。日本語の文章を書いています。";
    std::u16string german = u"Grüße aus Köln, schöne Grüße und viele Äpfel für Größere.";
    std::u16string english;
    for (int i = 0; i < 10; ++i)
        english += u"The quick brown fox jumps over the lazy dog. ";
    struct Case {
        const char* label;
        int32_t codePage;
        std::u16string text;
    } cases[] = {
        {"utf-8", 65001, german},
        {"utf-16le", 1200, english},
        {"shift_jis", 932, japanese},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ByteArray bytes = Encoding::GetEncoding(c.codePage)->GetBytes(c.text);
        Ref<MemoryStream> stream = MemoryStream::Create(bytes);
        CustomTextReader reader(*stream);
        EXPECT_EQ(reader.Encoding().CodePage(), c.codePage);
        EXPECT_EQ(Utf8(ReadAll(reader)), Utf8(c.text));
    }
}

TEST(CustomTextReaderTest, ByteAndTextTestsLookOnlyAtWhatIsBuffered) {
    std::string head = "<html><body>";
    Ref<MemoryStream> stream = StreamOf(head + std::string(600, ' ') + "late");
    CustomTextReader reader(*stream, Ref<Encoding>(&Encoding::Utf8()));
    EXPECT_TRUE(reader.HasBinaryPrefix(u"<html"));
    EXPECT_TRUE(reader.HasBinaryPrefix(Bytes("<html>")));
    EXPECT_FALSE(reader.HasBinaryPrefix(u"<htmL"));
    EXPECT_TRUE(reader.Contains(u"<body>"));
    EXPECT_FALSE(reader.Contains(u"late"));
    EXPECT_FALSE(reader.ContainsBinary(Bytes("late")));
    EXPECT_FALSE(reader.ContainsBinary({}));

    Ref<MemoryStream> small = StreamOf("abcdef");
    CustomTextReader whole(*small, Ref<Encoding>(&Encoding::Utf8()));
    EXPECT_TRUE(whole.ContainsBinary(Bytes("ef")));
    EXPECT_TRUE(whole.ContainsBinary(Bytes("abcdef")));
    EXPECT_FALSE(whole.ContainsBinary(Bytes("abcdefg")));
    EXPECT_FALSE(whole.HasBinaryPrefix(Bytes("abcdefg")));
}

TEST(CustomTextReaderTest, ReDecodingRestartsAtTheFirstCharacter) {
    Ref<MemoryStream> stream = StreamOf("abc");
    CustomTextReader reader(*stream, Ref<Encoding>(&Encoding::Utf8()));
    EXPECT_EQ(reader.ReadChar(), u'a');
    EXPECT_EQ(reader.CurChar(), u'b');
    EXPECT_EQ(reader.NextChar(), u'c');
    reader.SetEncodingLatin();
    EXPECT_EQ(reader.Encoding().CodePage(), 65001);
    EXPECT_EQ(stream->Position(), 0);
    EXPECT_EQ(Utf8(ReadAll(reader)), "abc");
    EXPECT_EQ(reader.CurChar(), u'\0');
}

}  // namespace
}  // namespace Quiren::Common
