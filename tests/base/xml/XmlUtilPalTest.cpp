#include "base/xml/XmlUtilPal.h"

#include <gtest/gtest.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "base/core/MemoryStream.h"
#include "base/xml/Base64Splitter.h"
#include "base/xml/IXmlUpdater.h"
#include "base/xml/XmlTextReaderNamespaceStorage.h"

using namespace Quiren;
using namespace Quiren::Xml;

namespace {

std::vector<std::string> Texts(const std::vector<XmlNode*>& nodes) {
    std::vector<std::string> texts;
    for (XmlNode* node : nodes) {
        xmlChar* content = xmlNodeGetContent(node);
        texts.emplace_back(reinterpret_cast<const char*>(content));
        xmlFree(content);
    }
    return texts;
}

class StrictToTransitional : public IXmlUpdater {
public:
    String ReplaceNamespace(const String& uri) override {
        return uri == u"urn:strict" ? String(u"urn:transitional") : uri;
    }
};

}  // namespace

TEST(XmlUtilPalTest, EscapesAttributeValuesAndText) {
    EXPECT_EQ(String(u"\t&#xA;&#xD;&apos;&quot;&amp;&lt;&gt;"),
              XmlUtilPal::EscapeAttributeValue(u"\t\n\r'\"&<>"));
    EXPECT_EQ(String(u"a&amp;&lt;&gt;&#xa0;\"'"), XmlUtilPal::EscapeString(u"a&<>\u00A0\"'"));
    String plain = u"plain";
    EXPECT_EQ(plain.Data(), XmlUtilPal::EscapeAttributeValue(plain).Data());
}

TEST(XmlUtilPalTest, Base64SplitterCutsLinesOf76) {
    Array<uint8_t> bytes(114);
    String converted = Base64Splitter::Convert(bytes, u"\r\n");
    EXPECT_EQ(2 * 78, converted.Length());
    EXPECT_EQ(76, converted.IndexOf(u"\r\n"));
    EXPECT_EQ(String(u"|"), Base64Splitter::Convert(Array<uint8_t>::Empty(), u"|"));
    Base64Splitter empty(Array<uint8_t>::Empty(), 0, 0);
    EXPECT_TRUE(empty.IsEof());
    EXPECT_THROW(Base64Splitter(bytes, 100, 15), ArgumentOutOfRangeException);
}

TEST(XmlUtilPalTest, SelectNodesWithBoundPrefixes) {
    auto document =
        XmlUtilPal::LoadXml(String(u"<r xmlns='urn:r' xmlns:x='urn:x'><item>1</item><x:item>2</x:item>"
                                   u"<item>3</item></r>"),
                            false);
    XmlNode* root = document->DocumentElement();
    std::map<String, String> namespaces;
    namespaces[u"a"] = u"urn:r";
    namespaces[u"b"] = u"urn:x";
    EXPECT_EQ((std::vector<std::string>{"1", "3"}),
              Texts(XmlUtilPal::SelectNodes(root, u"a:item", &namespaces)));
    EXPECT_EQ((std::vector<std::string>{"2"}),
              Texts(XmlUtilPal::SelectNodes(root, u"/a:r/b:item", &namespaces)));
    EXPECT_THROW(XmlUtilPal::SelectNodes(root, u"zz:item", &namespaces), XmlException);
    EXPECT_THROW(XmlUtilPal::SelectNodes(root, u"a:item[", &namespaces), XmlException);
    EXPECT_THROW(XmlUtilPal::SelectNodes(root, u"count(a:item)", &namespaces), XmlException);
}

TEST(XmlUtilPalTest, SelectNodesBindsGeneratedPrefixesAutomatically) {
    auto document = XmlUtilPal::LoadXml(
        String(
            u"<root xmlns='urn:root'><item xmlns='urn:item'>a</item><item xmlns='urn:item'>b</item></root>"),
        false);
    XmlNode* root = document->DocumentElement();
    // ns0 is the context element's namespace, ns1 that of the first element named by the next step.
    EXPECT_EQ((std::vector<std::string>{"b"}),
              Texts(XmlUtilPal::SelectNodes(root, u"/ns0:root/ns1:item[2]", nullptr)));
    EXPECT_EQ((std::vector<std::string>{"a", "b"}),
              Texts(XmlUtilPal::SelectNodes(root, u"ns1:item", nullptr)));
}

TEST(XmlUtilPalTest, OuterXmlDeclaresPrefixesFromOutsideAndRewritesUris) {
    auto reader = XmlUtilPal::CreateXmlTextReader(
        String(u"<w:document xmlns:w='urn:strict'><w:body><w:p/></w:body></w:document>"), nullptr);
    ASSERT_TRUE(reader->Read());  // w:document
    ASSERT_TRUE(reader->Read());  // w:body
    StrictToTransitional updater;
    EXPECT_EQ(String(u"<w:body xmlns:w=\"urn:transitional\"><w:p /></w:body>"),
              XmlUtilPal::ReadOuterXml(*reader, &updater, nullptr));
    EXPECT_EQ(XmlNodeType::EndElement, reader->NodeType());
}

TEST(XmlUtilPalTest, WritesANodeAfterItsDocumentsDeclaration) {
    struct Case {
        const char* source;
        const char* expected;
    };
    for (const Case& c :
         {Case{"<?xml version='1.0' encoding='UTF-8' standalone='yes'?><a><b/></a>",
               "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><a><b/></a>"},
          Case{"<?xml version='1.0'?><a/>", "<?xml version=\"1.0\"?><a/>"}, Case{"<a/>", "<a/>"}}) {
        SCOPED_TRACE(c.source);
        auto document = XmlUtilPal::LoadXml(std::string_view(c.source), true);
        Ref<MemoryStream> stream = MemoryStream::Create();
        XmlUtilPal::WriteWithDeclaration(document->DocumentElement(), *stream);
        ByteArray bytes = stream->ToArray();
        EXPECT_EQ(c.expected, std::string(reinterpret_cast<const char*>(bytes.Data()),
                                          static_cast<size_t>(bytes.Length())));
    }
}

TEST(XmlUtilPalTest, EntitiesExpandOnlyThroughTheResolver) {
    std::string xml =
        "<!DOCTYPE r SYSTEM 'r.dtd' [<!ENTITY in 'inner'><!ENTITY ext SYSTEM 'ext.xml'>"
        "<!ENTITY file SYSTEM '/etc/hostname'>]><r>&in;&ext;&file;</r>";
    std::vector<std::string> asked;
    auto resolver = [&asked](const String& systemId, const String&) -> std::optional<std::string> {
        asked.push_back(systemId.ToUtf8());
        if (systemId == u"ext.xml")
            return std::string("<x>hi</x>");
        return std::nullopt;
    };
    size_t offset = 0;
    auto source = [&xml, &offset](char* buffer, int32_t size) {
        size_t count = std::min(xml.size() - offset, static_cast<size_t>(size));
        std::memcpy(buffer, xml.data() + offset, count);
        offset += count;
        return static_cast<int32_t>(count);
    };
    auto reader = XmlUtilPal::CreateXmlTextReader(source, resolver);
    std::string text;
    bool sawX = false;
    try {
        while (reader->Read()) {
            if (reader->NodeType() == XmlNodeType::Text)
                text += reader->Value().ToUtf8();
            sawX = sawX || (reader->NodeType() == XmlNodeType::Element && reader->LocalName() == u"x");
        }
    } catch (const XmlException&) {
        // The refused entity may end the read; what was read before it counts.
    }
    EXPECT_NE(std::string::npos, text.find("inner"));
    EXPECT_TRUE(sawX);
    EXPECT_NE(std::string::npos, text.find("hi"));
    EXPECT_EQ(std::string::npos, text.find('\n'));  // nothing of the local file
    EXPECT_NE(asked.end(), std::find(asked.begin(), asked.end(), "/etc/hostname"));
}

TEST(XmlUtilPalTest, ExpandedEntitiesKeepTheAmplificationLimits) {
    std::string laughs = "<!DOCTYPE r [<!ENTITY a0 'lollollollollollollollollollol'>";
    for (int i = 1; i <= 9; ++i) {
        laughs += "<!ENTITY a" + std::to_string(i) + " '";
        for (int j = 0; j < 10; ++j)
            laughs += "&a" + std::to_string(i - 1) + ";";
        laughs += "'>";
    }
    laughs += "]><r>&a9;</r>";
    size_t offset = 0;
    auto source = [&laughs, &offset](char* buffer, int32_t size) {
        size_t count = std::min(laughs.size() - offset, static_cast<size_t>(size));
        std::memcpy(buffer, laughs.data() + offset, count);
        offset += count;
        return static_cast<int32_t>(count);
    };
    auto reader =
        XmlUtilPal::CreateXmlTextReader(source, [](const String&, const String&) { return std::nullopt; });
    size_t read = 0;
    try {
        while (reader->Read())
            read += static_cast<size_t>(reader->Value().Length());
    } catch (const XmlException&) {
    }
    EXPECT_LT(read, 1u << 20);
}

TEST(XmlUtilPalTest, DomRoundTripKeepsContent) {
    auto document = XmlUtilPal::LoadXml(
        std::string_view("<?xml version='1.0' encoding='UTF-8'?><a x='1'><b>t</b></a>"), true);
    EXPECT_EQ(String(u"<b>t</b>"), XmlUtilPal::GetOuterXml(document->DocumentElement()->children));
    EXPECT_TRUE(XmlUtilPal::IsNodeType(document->DocumentElement(), XmlNodeType::Element));
    std::string saved = XmlUtilPal::SaveXml(*document);
    EXPECT_NE(std::string::npos, saved.find("<a x=\"1\"><b>t</b></a>"));
    EXPECT_THROW(XmlUtilPal::LoadXml(std::string_view("<a>"), false), XmlException);

    Ref<MemoryStream> stream = MemoryStream::Create();
    XmlUtilPal::SaveXml(*document, *stream);
    auto reloaded = XmlUtilPal::LoadXml(*stream, true);
    EXPECT_EQ(String(u"<b>t</b>"), XmlUtilPal::GetOuterXml(reloaded->DocumentElement()->children));
}
