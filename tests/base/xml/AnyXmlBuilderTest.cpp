#include "base/xml/AnyXmlBuilder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_set>
#include <vector>

#include "base/core/Exceptions.h"
#include "base/core/MemoryStream.h"
#include "text/encoding/Encoding.h"

using namespace Quiren;
using namespace Quiren::Xml;

namespace {

// A builder whose output collects in a string.
struct Output {
    Ref<MemoryStream> stream = MemoryStream::Create();
    AnyXmlBuilder builder;
    std::string bytes;
    explicit Output(bool pretty) : builder(*stream, pretty) {}
    Output(const Encoding& encoding, bool pretty) : builder(*stream, encoding, pretty) {}
    const std::string& Text() {
        builder.Flush();
        ByteArray content = stream->ToArray();
        bytes.assign(reinterpret_cast<const char*>(content.Data()), static_cast<size_t>(content.Length()));
        return bytes;
    }
};

void BuildSmallDocument(AnyXmlBuilder& b) {
    b.StartDocument(u"w:document");
    b.WriteAttributeString(u"xmlns:w", u"urn:w");
    b.StartElement(u"w:body");
    b.WriteEmptyElement(u"x");
    b.WriteElement(u"w:t", u"a<b & \"c\"");
    b.StartElement(u"w:p");
    b.WriteAttributeString(u"w:val", u"q\"<&>\t\r\n");
    b.WriteString(u"text ");
    b.WriteElement(u"w:r", u"inside mixed");
    b.EndElement();
    b.WriteElement(u"w:n", 42);
    b.StartElement(u"w:e");
    b.FullEndElement();
    b.EndDocument();
}

bool HaveXmllint() {
    return std::system("command -v xmllint >/dev/null 2>&1") == 0;
}

}  // namespace

TEST(AnyXmlBuilderTest, WritesTheExactBytesOfAnIndentedDocument) {
    Output out(true);
    BuildSmallDocument(out.builder);
    EXPECT_EQ(
        "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\"?>\r\n"
        "<w:document xmlns:w=\"urn:w\">\r\n"
        "\t<w:body>\r\n"
        "\t\t<x />\r\n"
        "\t\t<w:t>a&lt;b &amp; \"c\"</w:t>\r\n"
        "\t\t<w:p w:val=\"q&quot;&lt;&amp;&gt;\t&#xD;&#xA;\">text <w:r>inside mixed</w:r></w:p>\r\n"
        "\t\t<w:n>42</w:n>\r\n"
        "\t\t<w:e></w:e>\r\n"
        "\t</w:body>\r\n"
        "</w:document>",
        out.Text());
    EXPECT_EQ(0, out.builder.IndentLevelForTesting());
}

TEST(AnyXmlBuilderTest, WritesOneLineWithoutPrettyFormatAndTwoSpacesWhenSwitchedOn) {
    Output flat(false);
    flat.builder.StartDocument();
    flat.builder.StartElement(u"a");
    flat.builder.WriteEmptyElement(u"b");
    flat.builder.EndDocument();
    EXPECT_EQ("<?xml version=\"1.0\" encoding=\"utf-8\"?><a><b /></a>", flat.Text());

    Output switched(false);
    switched.builder.SetPrettyFormat(true);
    switched.builder.StartDocument(u"a", false);
    switched.builder.StartElement(u"b");
    switched.builder.WriteEmptyElement(u"c");
    switched.builder.EndDocument();
    EXPECT_EQ(
        "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>\r\n<a>\r\n  <b>\r\n    <c />\r\n  "
        "</b>\r\n</a>",
        switched.Text());
}

TEST(AnyXmlBuilderTest, DropsInvalidCharactersAndKeepsSupplementaryOnes) {
    Output out(false);
    const char16_t text[] = {u'a', 0x0001, 0xD800, u'b', 0xD83D, 0xDE00, 0xFFFE, u'c'};
    String mixed(text, 8);
    EXPECT_TRUE(AnyXmlBuilder::HasInvalidChars(mixed));
    out.builder.StartElement(u"t");
    out.builder.WriteAttributeString(u"v", mixed);
    out.builder.WriteString(mixed);
    out.builder.EndElement();
    out.builder.StartElement(u"e");
    out.builder.WriteString(String(text + 1, 2));  // only invalid characters: the element stays empty
    out.builder.EndElement();
    EXPECT_EQ(
        "<t v=\"ab\xF0\x9F\x98\x80"
        "c\">ab\xF0\x9F\x98\x80"
        "c</t><e />",
        out.Text());

    String clean = u"plain";
    EXPECT_EQ(clean.Data(), out.builder.FilterInvalidXmlChars(clean).Data());  // no copy
}

TEST(AnyXmlBuilderTest, ConvertsLineBreaksToTheCarriageReturnEscape) {
    Output out(false);
    out.builder.WriteStringConvertSpecialCharacters(u"a\r\nb\rc\nd");
    EXPECT_EQ("a\r\nb_x000D_c\r\nd", out.Text());
}

TEST(AnyXmlBuilderTest, WritesBase64InLinesOf76) {
    struct Case {
        int32_t count;
        std::vector<size_t> lineLengths;
    };
    for (const Case& c : {Case{57, {76}}, Case{58, {76, 4}}, Case{0, {}}, Case{1, {4}}}) {
        SCOPED_TRACE(c.count);
        Output out(false);
        Array<uint8_t> bytes(c.count);
        for (int32_t i = 0; i < c.count; ++i)
            bytes[i] = static_cast<uint8_t>(i * 7);
        out.builder.StartElement(u"b");
        out.builder.WriteBase64(bytes, 0, c.count);
        out.builder.EndElement();
        std::string text = out.Text();
        std::string body = text.substr(3, text.size() - 7);  // between "<b>" and "</b>"
        if (c.lineLengths.empty()) {
            EXPECT_EQ("<b />", text);
            continue;
        }
        std::vector<size_t> lengths;
        for (size_t start = 0; start < body.size();) {
            size_t end = body.find("\r\n", start);
            ASSERT_NE(std::string::npos, end);
            lengths.push_back(end - start);
            start = end + 2;
        }
        EXPECT_EQ(c.lineLengths, lengths);
    }
    Output out(false);
    out.builder.WriteBase64(Array<uint8_t>{'M', 'a'}, 0, 2);
    EXPECT_EQ("TWE=\r\n", out.Text());
    EXPECT_THROW(out.builder.WriteBase64(Array<uint8_t>{1, 2}, 1, 2), ArgumentOutOfRangeException);
}

TEST(AnyXmlBuilderTest, RefusesMarkupThatWouldBeMalformed) {
    Output out(false);
    out.builder.StartElement(u"a");
    EXPECT_THROW(out.builder.WriteComment(u"a--b"), ArgumentException);
    EXPECT_THROW(out.builder.WriteComment(u"ends-"), ArgumentException);
    EXPECT_THROW(out.builder.WriteProcessingInstruction(u"pi", u"x?>y"), ArgumentException);
    EXPECT_THROW(out.builder.StartElement(u"bad name"), ArgumentException);
    EXPECT_THROW(out.builder.WriteComment(String(u"\x01", 1)), ArgumentException);
    out.builder.WriteComment(u" fine ");
    out.builder.WriteProcessingInstruction(u"pi", u"x ? > y");
    out.builder.WriteString(u"t");
    EXPECT_THROW(out.builder.WriteAttributeString(u"late", u"v"), InvalidOperationException);
    out.builder.EndDocument();
    EXPECT_EQ("<a><!-- fine --><?pi x ? > y?>t</a>", out.Text());
}

TEST(AnyXmlBuilderTest, EndElementWithNothingOpenKeepsCountersAtZero) {
    Output out(true);
    EXPECT_THROW(out.builder.EndElement(), InvalidOperationException);
    EXPECT_EQ(0, out.builder.IndentLevelForTesting());
    EXPECT_EQ(0, out.builder.OpenElementDepthForTesting());
}

TEST(AnyXmlBuilderTest, IndentedRawContentKeepsTheFollowingTagsInPlace) {
    Output flat(false);
    flat.builder.WriteRaw(u"x\ny", true);
    EXPECT_EQ("x\r\ny", flat.Text());

    Output out(true);
    out.builder.StartElement(u"a");
    out.builder.StartElement(u"b");
    out.builder.WriteRaw(u"x\r\ny", true);
    out.builder.EndElement();
    out.builder.EndElement();
    EXPECT_EQ("<a>\r\n\t<b>\r\n\t\tx\r\n\t\ty\r\n\t</b>\r\n</a>", out.Text());
}

TEST(AnyXmlBuilderTest, TranslatesStringsToXmlIds) {
    StringBuilder buffer;
    AnyXmlBuilder::TranslateToXmlId(u"1a b", buffer);
    EXPECT_EQ(u"_a_b", buffer.View());
    EXPECT_TRUE(AnyXmlBuilder::IsValidId(u"a-1.\u00B7"));
    EXPECT_FALSE(AnyXmlBuilder::IsValidId(u"-a"));
    EXPECT_FALSE(AnyXmlBuilder::IsValidId(u"a:b"));

    const String valid[] = {u"a", u"b"};
    auto none = [](const String&) { return false; };
    EXPECT_EQ(nullptr, AnyXmlBuilder::TranslateToXmlIds(valid, none));

    const String ids[] = {u"1abc", u"_abc", u""};
    std::unordered_set<String> set(std::begin(ids), std::end(ids));
    auto map = AnyXmlBuilder::TranslateToXmlIds(ids, [&](const String& s) { return set.contains(s); });
    ASSERT_NE(nullptr, map);
    EXPECT_EQ(2u, map->size());
    EXPECT_EQ(String(u"_abc_1"), map->at(u"1abc"));
    EXPECT_EQ(String(u"_1"), map->at(u""));
}

TEST(AnyXmlBuilderTest, EncodingsWriteTheirMarkAndName) {
    Output utf8(Encoding::Utf8(), false);
    utf8.builder.StartDocument(u"a");
    utf8.builder.EndDocument();
    EXPECT_EQ("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\"?><a />", utf8.Text());

    Output latin(*Encoding::GetEncoding(1252), false);
    latin.builder.StartElement(u"a");
    latin.builder.WriteString(u"\u00E9");
    latin.builder.EndElement();
    EXPECT_EQ("<a>\xE9</a>", latin.Text());

    Output utf7(*Encoding::GetEncoding(65000), false);
    utf7.builder.WriteEmptyElement(u"a");
    EXPECT_EQ(0u, utf7.Text().find("+/v8-"));
}

TEST(AnyXmlBuilderTest, WritesStreamsAsBase64AndRawText) {
    Ref<MemoryStream> source = MemoryStream::Create();
    const uint8_t bytes[] = {'M', 'a', 'n'};
    source->Write(bytes);
    Output out(false);
    out.builder.StartElement(u"b");
    out.builder.WriteBase64(*source);
    out.builder.EndElement();
    Ref<MemoryStream> raw = MemoryStream::Create();
    const uint8_t utf8[] = {0xEF, 0xBB, 0xBF, '<', 'x', '/', '>'};
    raw->Write(utf8);
    raw->SetPosition(0);
    out.builder.WriteRaw(*raw, false);
    EXPECT_EQ("<b>TWFu\r\n</b><x/>", out.Text());
}

TEST(AnyXmlBuilderTest, OutputPassesXmllint) {
    if (!HaveXmllint())
        GTEST_SKIP() << "xmllint is not installed";
    Output out(true);
    BuildSmallDocument(out.builder);
    std::string path = testing::TempDir() + "AnyXmlBuilderTest.xml";
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(nullptr, file);
    const std::string& text = out.Text();
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
    EXPECT_EQ(0, std::system(("xmllint --noout --nonet '" + path + "'").c_str()));
    std::remove(path.c_str());
}
