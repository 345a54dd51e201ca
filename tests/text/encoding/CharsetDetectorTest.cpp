#include "text/encoding/CharsetDetector.h"

#include <gtest/gtest.h>

#include <string>

#include "base/core/MemoryStream.h"
#include "text/encoding/CharsetUTF7Recognizer.h"

namespace Quiren {
namespace {

Ref<MemoryStream> StreamOf(std::string_view bytes) {
    ByteArray array(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    return MemoryStream::Create(array, false);
}

Ref<MemoryStream> StreamOf(const ByteArray& bytes) {
    return MemoryStream::Create(bytes, false);
}

std::string Filtered(std::string_view bytes) {
    Ref<MemoryStream> stream = StreamOf(bytes);
    std::vector<uint8_t> result = CharsetDetector::ReadStreamFiltered(*stream, CharsetDetector::kBlockSize);
    return std::string(result.begin(), result.end());
}

TEST(CharsetDetectorTest, DetectsShiftJisAndRestoresThePosition) {
    std::u16string text;
    for (int i = 0; i < 8; ++i)
        text +=
            u"今日は良い天気ですね。私は東京に住んでいます。日本語の文章を書いています。これは文字コードの判"
            u"定のための試験です。";
    Ref<MemoryStream> stream = StreamOf(Encoding::GetEncoding(932)->GetBytes(text));
    stream->SetPosition(17);
    EXPECT_EQ(CharsetDetector::Detect(*stream)->CodePage(), 932);
    EXPECT_EQ(stream->Position(), 17);
}

TEST(CharsetDetectorTest, EmptyStreamIsUtf8) {
    Ref<MemoryStream> stream = StreamOf(std::string_view());
    EXPECT_EQ(CharsetDetector::Detect(*stream)->CodePage(), 65001);
    EXPECT_EQ(stream->Position(), 0);
}

TEST(CharsetDetectorTest, CommonEncodings) {
    struct Case {
        const char* label;
        std::string bytes;
        int32_t codePage;
    } cases[] = {
        {"utf-8 text",
         "Gr\xC3\xBC\xC3\x9F"
         "e aus K\xC3\xB6ln, sch\xC3\xB6ne Gr\xC3\xBC\xC3\x9F"
         "e",
         65001},
        {"utf-16le with mark", std::string("\xFF\xFEh\0e\0l\0l\0o\0", 12), 1200},
        {"latin-1 letters set the C1 flag",
         "Le fran\xE7"
         "ais est une langue romane. Il \xE9tait une fois une jolie ch\xE2teau pr\xE8s de la "
         "rivi\xE8re, o\xF9 les gens parlaient de leur journ\xE9"
         "e et de la m\xE9t\xE9o.",
         1252},
        {"ascii english", "The quick brown fox jumps over the lazy dog. This is a plain English sentence.",
         28591},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(CharsetDetector::Detect(*StreamOf(c.bytes))->CodePage(), c.codePage);
    }
}

TEST(CharsetDetectorTest, FilterCutsIgnorableMarkup) {
    struct Case {
        const char* label;
        std::string in;
        std::string out;
    } cases[] = {
        {"data uri with base64", "a<img src=\"data:image/png;base64,AAAA\">b", "ab"},
        {"data uri without base64 stays", "a\"data:image/png,xyz\"b", "a\"data:image/png,xyz\"b"},
        {"javascript", "x<script type=\"text/javascript\">var a;</script>y", "xy"},
        {"script without type stays", "x<script>v</script>y", "x<script>v</script>y"},
        {"upper-case table", "1<TABLE border=1>2</TaBle>3", "123"},
        {"b also cuts br and body", "p<br>q<body class=x>r", "pqr"},
        {"unterminated tag swallows the rest", "keep<div never closed", "keep"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(Filtered(c.in), c.out);
    }
    // A tag left open in the first block eats whole blocks until its end arrives; the output stays
    // no longer than the first block.
    std::string big = "<div " + std::string(5000, 'x') + ">" + std::string(4000, 'y');
    std::string filtered = Filtered(big);
    EXPECT_EQ(filtered, std::string(CharsetDetector::kBlockSize, 'y'));
    // An open range stops the read-ahead at the limit instead of reading the whole stream.
    std::string endless = "<div " + std::string(CharsetDetector::kMaxFilteredReadAhead + 4096, 'x') + ">tail";
    Ref<MemoryStream> stream = StreamOf(endless);
    EXPECT_TRUE(CharsetDetector::ReadStreamFiltered(*stream, CharsetDetector::kBlockSize).empty());
    EXPECT_LT(stream->Position(), static_cast<int64_t>(endless.size()));
}

TEST(CharsetDetectorTest, Utf7Confidence) {
    struct Case {
        const char* label;
        std::string raw;
        int32_t confidence;  // 0: no match
    } cases[] = {
        // The mark itself counts as a stray plus: '/' is outside the base64 set of a run.
        {"signature, mostly direct", "+/v8-Hello there Mom", 80},
        {"signature, too few direct", "+/v8-Hi Mom", 0},
        {"signature and an optional byte", "+/v8-Hi Mom -+Jjo--!", 70},
        {"no signature, no run", "plain text", 0},
        {"runs without signature", "A+ImIDkQ- B+ImIDkQ- C+ImIDkQ- D+ImIDkQ-", 100},
        {"runs and a prohibited byte", "A+ImIDkQ- B+ImIDkQ- C+ImIDkQ- D+ImIDkQ- x=y", 90},
        {"run ended by a stray byte", "A+ImIDkQ. B+ImIDkQ. C+ImIDkQ. D+ImIDkQ.", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<uint8_t> bytes(c.raw.begin(), c.raw.end());
        CharsetDetector detector(bytes, bytes);
        auto match = CharsetUTF7Recognizer::Match(detector);
        EXPECT_EQ(match ? match->confidence : 0, c.confidence);
    }
    EXPECT_EQ(CharsetDetector::Detect(*StreamOf(std::string("A+ImIDkQ- B+ImIDkQ- C+ImIDkQ- D+ImIDkQ-")))
                  ->CodePage(),
              65000);
}

}  // namespace
}  // namespace Quiren
