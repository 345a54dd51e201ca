#include "model/settings/HyphenationDictionaryReader.h"

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "base/core/MemoryStream.h"
#include "text/encoding/Encoding.h"

namespace Quiren::Tarnel {
namespace {

struct Read {
    std::vector<String> patterns;
    int32_t codePage = 0;
};

Read ReadBytes(std::string_view bytes) {
    HyphenationDictionaryReader reader;
    reader.ReadPatterns(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    return {reader.Patterns(), reader.Encoding()->CodePage()};
}

TEST(HyphenationDictionaryReaderTest, FirstLineNamesTheEncodingOrIsAnEntry) {
    const struct {
        const char* label;
        std::string bytes;
        std::vector<String> patterns;
        int32_t codePage;
    } cases[] = {
        {"named",
         "ISO-8859-1\na1b\n\xe4"
         "1\n",
         {u"a1b", u"\u00e41"},
         28591},
        {"named after blank lines, CR LF ends",
         "\r\n\nUTF-8\r\nx1y\r\n\r\nz1\r",
         {u"x1y", u"", u"z1"},
         65001},
        {"unknown name stays an entry", "no-such-encoding\na1b", {u"no-such-encoding", u"a1b"}, 65001},
        {"a pattern first",
         "1ba\n\xc3\xa4"
         "1",
         {u"1ba", u"\u00e41"},
         65001},
        {"too long to be a name",
         std::string(251, 'a') + "\nb",
         {String(std::u16string(251, u'a')), u"b"},
         65001},
        {"byte-order mark decides",
         std::string("\xff\xfe"
                     "a\0"
                     "1\0"
                     "\n\0"
                     "b\0",
                     10),
         {u"a1", u"b"},
         1200},
        {"empty", "", {}, 65001},
        {"name only", "UTF-8", {}, 65001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Read read = ReadBytes(c.bytes);
        EXPECT_EQ(read.patterns, c.patterns);
        EXPECT_EQ(read.codePage, c.codePage);
    }
}

TEST(HyphenationDictionaryReaderTest, ReadsAStreamFromItsStart) {
    const std::string_view text = "UTF-8\nab1c\n";
    ByteArray bytes(static_cast<int32_t>(text.size()));
    std::copy(text.begin(), text.end(), bytes.Data());
    Ref<MemoryStream> stream = MemoryStream::Create(bytes);
    stream->SetPosition(4);
    HyphenationDictionaryReader reader;
    reader.ReadPatterns(*stream);
    EXPECT_EQ(reader.Patterns(), (std::vector<String>{u"ab1c"}));
}

static_assert(HyphenationDictionaryReader::kMaxDictionaryBytes == 64 * 1024 * 1024);

}  // namespace
}  // namespace Quiren::Tarnel
