#include "base/xml/AnyXmlReader.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include "tests/TestPaths.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/core/Exceptions.h"
#include "base/core/MemoryStream.h"
#include "base/xml/XmlParseInternal.h"
#include "base/xml/XmlTextReaderNamespaceStorage.h"
#include "base/xml/XmlUtilPal.h"

using namespace Quiren;
using namespace Quiren::Xml;

namespace {

// Every node of the document as "type:name=value" lines, read to the end.
std::string DumpAll(std::string_view xml) {
    AnyXmlReader reader(xml, false);
    std::string dump;
    while (reader.UnderlyingReader().Read()) {
        dump += XmlNodeTypeName(reader.NodeType()).ToUtf8() + ":" + reader.Name().ToUtf8() + "=" +
                reader.Value().ToUtf8() + "\n";
    }
    return dump;
}

// A listening loopback socket that tells whether anybody connected.
class LoopbackListener {
public:
    LoopbackListener() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        bind(fd_, reinterpret_cast<sockaddr*>(&address), length);
        listen(fd_, 4);
        getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        fcntl(fd_, F_SETFL, O_NONBLOCK);
    }
    ~LoopbackListener() { close(fd_); }
    int Port() const { return port_; }
    bool SomebodyConnected() {
        int client = accept(fd_, nullptr, nullptr);
        if (client < 0)
            return false;
        close(client);
        return true;
    }

private:
    int fd_ = -1;
    int port_ = 0;
};

}  // namespace

TEST(AnyXmlReaderTest, ChildLoopVisitsEachChildOnce) {
    AnyXmlReader reader(std::string_view("<a><b/><c>t</c><d><e/></d></a>"));
    std::vector<std::string> seen;
    while (reader.ReadChild(u"a")) {
        seen.push_back(reader.LocalName().ToUtf8());
        if (reader.LocalName() == u"c") {
            EXPECT_EQ(String(u"t"), reader.ReadString());
        } else if (reader.LocalName() == u"d") {
            reader.IgnoreElement();
        }
    }
    EXPECT_EQ((std::vector<std::string>{"b", "c", "d"}), seen);
    EXPECT_FALSE(reader.ReadChild(u"a"));  // at the end of the input

    AnyXmlReader empty(std::string_view("<a/>"));
    EXPECT_FALSE(empty.ReadChild(u"a"));

    AnyXmlReader qualified(std::string_view("<w:a xmlns:w='u'><w:b/></w:a>"), true, true);
    EXPECT_TRUE(qualified.ReadChild(u"w:a"));
    EXPECT_EQ(String(u"w:b"), qualified.Name());
    EXPECT_FALSE(qualified.ReadChild(u"w:a"));
    EXPECT_TRUE(qualified.IsEndElement(u"w:a"));
}

TEST(AnyXmlReaderTest, ChildLoopByDepthTellsAnEmptyNamesakeChildFromItsParent) {
    // By name, an empty child named like its parent ends the loop early.
    AnyXmlReader byName(std::string_view("<a><a/><b/></a>"));
    std::vector<std::string> seen;
    while (byName.ReadChild(u"a"))
        seen.push_back(byName.LocalName().ToUtf8());
    EXPECT_EQ((std::vector<std::string>{"a"}), seen);

    AnyXmlReader byDepth(std::string_view("<r><a x='1'><a/><b><c/></b><d/></a><z/></r>"));
    ASSERT_TRUE(byDepth.ReadChild(u"r"));
    (void)byDepth.MoveToNextAttribute();
    const int32_t depth = byDepth.ElementDepth();
    seen.clear();
    while (byDepth.ReadChildAtDepth(depth)) {
        seen.push_back(byDepth.LocalName().ToUtf8());
        byDepth.IgnoreElement();
    }
    EXPECT_EQ((std::vector<std::string>{"a", "b", "d"}), seen);
    EXPECT_TRUE(byDepth.IsEndElement(u"a"));
    ASSERT_TRUE(byDepth.ReadChild(u"r"));
    EXPECT_EQ(String(u"z"), byDepth.LocalName());

    AnyXmlReader empty(std::string_view("<a/>"));
    EXPECT_FALSE(empty.ReadChildAtDepth(empty.ElementDepth()));
}

TEST(AnyXmlReaderTest, AttributeScansFindLocalNamesAndComeBackToTheElement) {
    AnyXmlReader reader(
        std::string_view("<e xmlns:r='urn:r' r:id='rId7' b='t' B='True' n='2.7' m='-2.7' x='abc' z='' u='42' "
                         "big='4294967297'/>"));
    EXPECT_EQ(String(u"rId7"), reader.ReadAttribute(u"id", u"none"));
    EXPECT_EQ(XmlNodeType::Element, reader.NodeType());
    EXPECT_EQ(String(u"none"), reader.ReadAttribute(u"missing", u"none"));
    EXPECT_EQ(XmlNodeType::Element, reader.NodeType());

    struct Case {
        String name;
        int32_t expectedInt;
        bool expectedBool;
    };
    for (const Case& c :
         {Case{u"n", 2, false}, Case{u"m", -2, false}, Case{u"x", 0, false}, Case{u"z", 0, false},
          Case{u"b", 0, true}, Case{u"B", 0, false}, Case{u"absent", 9, true}}) {
        SCOPED_TRACE(c.name.ToUtf8());
        EXPECT_EQ(c.expectedInt, reader.ReadIntAttribute(c.name, 9));
        EXPECT_EQ(c.expectedBool, reader.ReadBoolAttribute(c.name, true));
    }
    EXPECT_EQ(42u, reader.ReadUIntAttribute(u"u", 0));
    EXPECT_THROW(static_cast<void>(reader.ReadUIntAttribute(u"x", 0)), FormatException);
    EXPECT_DOUBLE_EQ(-2.7, reader.ReadDoubleAttribute(u"m", 0));
    EXPECT_EQ(Guid(), reader.ReadGuidAttribute(u"z", Guid()));
    EXPECT_THROW(static_cast<void>(reader.ReadGuidAttribute(u"x", Guid())), FormatException);

    for (String text : {String(u"1"), String(u"true"), String(u"t")})
        EXPECT_TRUE(AnyXmlReader::ConvertToBool(text));
    for (String text : {String(u"True"), String(u"on"), String(u"")})
        EXPECT_FALSE(AnyXmlReader::ConvertToBool(text));
    EXPECT_FALSE(AnyXmlReader::ConvertToBool(String()));

    while (reader.MoveToNextAttribute() && reader.Name() != u"big") {
    }
    EXPECT_EQ(1, reader.ValueAsTruncatedInt());
}

TEST(AnyXmlReaderTest, NamespaceDeclarationsAreSkippedExceptTheDefault) {
    AnyXmlReader reader(std::string_view("<e xmlns='urn:d' xmlns:p='urn:p' p:x='1'/>"));
    std::vector<std::string> names;
    while (reader.MoveToNextAttribute())
        names.push_back(reader.Name().ToUtf8());
    EXPECT_EQ((std::vector<std::string>{"xmlns", "p:x"}), names);
    std::map<String, String> local = reader.GetNameSpacesDefinedLocally();
    EXPECT_EQ(2u, local.size());
    EXPECT_EQ(String(u"urn:p"), local[u"p"]);
    EXPECT_EQ(String(u"urn:d"), reader.LookupNamespace(u""));
}

TEST(AnyXmlReaderTest, DecodesTheCarriageReturnEscape) {
    AnyXmlReader keep(std::string_view("<t>a&#13;b_x000D_c_x000b_d</t>"));
    EXPECT_EQ(String(u"a\rb\rc\vd"), keep.ReadStringConvertSpecialCharacters(false));
    AnyXmlReader remove(std::string_view("<t>a&#13;b_x000d_c</t>"));
    EXPECT_EQ(String(u"ab\rc"), remove.ReadStringConvertSpecialCharacters(true));
    AnyXmlReader mixed(std::string_view("<t>a<![CDATA[<b>]]> c<x/></t>"));
    EXPECT_EQ(String(u"a<b> c"), mixed.ReadString());
    EXPECT_EQ(String(u"x"), mixed.LocalName());
    AnyXmlReader boolean(std::string_view("<t> TRUE </t>"));
    EXPECT_TRUE(boolean.ReadStringAsBool());
    AnyXmlReader notBoolean(std::string_view("<t>yes</t>"));
    EXPECT_THROW(static_cast<void>(notBoolean.ReadStringAsBool()), FormatException);
}

TEST(AnyXmlReaderTest, OuterXmlIsSelfContained) {
    AnyXmlReader reader(std::string_view(
        "<root xmlns:w='urn:w' xmlns:p='urn:p'><w:body><e b='2' a='1' p:c='3'><w:t>x&amp;y</w:t><!--gone-->"
        "<![CDATA[<k>]]></e></w:body>  <!--c--> <next/></root>"));
    ASSERT_TRUE(reader.ReadChild(u"root"));
    ASSERT_TRUE(reader.ReadChild(u"body"));
    XmlTextReaderNamespaceStorage storage;
    String xml = reader.ReadOuterXml(nullptr, &storage);
    EXPECT_EQ(String(u"<e a=\"1\" b=\"2\" p:c=\"3\" xmlns:p=\"urn:p\"><w:t xmlns:w=\"urn:w\">x&amp;y</w:t>"
                     u"<![CDATA[<k>]]></e>"),
              xml);
    EXPECT_EQ(String(u"urn:p"), storage.ConvertTo()[u"p"]);
    EXPECT_EQ(XmlNodeType::EndElement, reader.NodeType());  // whitespace and comments passed

    // The text can be read again with the storage's bindings declared in advance.
    AnyXmlReader again(xml, &storage.Namespaces());
    EXPECT_EQ(String(u"e"), again.LocalName());
    EXPECT_EQ(String(u"3"), again.ReadAttribute(u"c", String()));
    EXPECT_TRUE(again.ReadChild(u"e"));
    EXPECT_EQ(String(u"urn:w"), again.NamespaceURI());

    AnyXmlReader text(std::string_view("<a>t</a>"));
    ASSERT_TRUE(text.ReadChildWithTextValues(u"a", ChildNodeKinds::Text));
    EXPECT_EQ(String(u""), XmlUtilPal::ReadOuterXml(text.UnderlyingReader()));
    EXPECT_EQ(XmlNodeType::Text, text.NodeType());
}

TEST(AnyXmlReaderTest, ProcessingInstructionInOuterXmlIsRefused) {
    AnyXmlReader reader(std::string_view("<a><?pi data?></a>"));
    try {
        static_cast<void>(reader.ReadOuterXml());
        FAIL() << "accepted";
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(String(u"Unexpected XML node type: ProcessingInstruction"), e.Message());
    }
}

TEST(AnyXmlReaderTest, FragmentWithUndeclaredPrefixReadsWithBoundNamespaces) {
    std::map<String, String> namespaces;
    namespaces[u"w"] = u"urn:w";
    AnyXmlReader reader(String(u"<?xml version=\"1.0\" encoding=\"utf-16\"?><w:p><w:r/></w:p>"), &namespaces);
    EXPECT_EQ(String(u"urn:w"), reader.NamespaceURI());
    EXPECT_TRUE(reader.ReadChild(u"p"));
    EXPECT_FALSE(reader.ReadChild(u"p"));
    EXPECT_FALSE(reader.UnderlyingReader().Read());  // the binding scope is not seen
    EXPECT_THROW(AnyXmlReader(String(u"<w:p/>"), nullptr), XmlException);
}

TEST(AnyXmlReaderTest, MalformedInputFailsWithTheParsersError) {
    for (const char* xml : {"<a><b></a>", "<a>", "<a x='1' x='2'/>", "", "<a>&undefined;</a>"}) {
        SCOPED_TRACE(xml);
        EXPECT_THROW(DumpAll(xml), XmlException);
    }
}

TEST(AnyXmlReaderTest, NeverFetchesExternalEntitiesOrDtds) {
    LoopbackListener listener;
    std::string secretPath = testing::TempDir() + "AnyXmlReaderTest.secret";
    FILE* file = std::fopen(secretPath.c_str(), "wb");
    ASSERT_NE(nullptr, file);
    std::fputs("SECRET", file);
    std::fclose(file);
    std::string url = "http://127.0.0.1:" + std::to_string(listener.Port()) + "/x";
    std::string xml = "<!DOCTYPE r SYSTEM \"" + url + ".dtd\" [<!ENTITY net SYSTEM \"" + url +
                      "\"><!ENTITY local SYSTEM \"file://" + secretPath + "\"><!ENTITY % p SYSTEM \"" + url +
                      "p\"> %p;]><r a='&net;'>&net;&local;</r>";
    std::string dump;
    try {
        dump = DumpAll(xml);
    } catch (const XmlException&) {
        // Refusing the document is fine too; reading the resources is not.
    }
    EXPECT_EQ(std::string::npos, dump.find("SECRET"));
    EXPECT_FALSE(listener.SomebodyConnected());
    std::remove(secretPath.c_str());
}

TEST(AnyXmlReaderTest, DeepNestingFailsCleanly) {
    static_assert(Xml::Detail::kMaxElementDepth == 2048);
    auto nested = [](int levels) {
        std::string xml;
        for (int i = 0; i < levels; ++i)
            xml += "<a>";
        for (int i = 0; i < levels; ++i)
            xml += "</a>";
        return xml;
    };
    // The root is at depth 0, so the limit allows one level more than it counts.
    EXPECT_NO_THROW(DumpAll(nested(Xml::Detail::kMaxElementDepth + 1)));
    EXPECT_THROW(DumpAll(nested(Xml::Detail::kMaxElementDepth + 2)), XmlException);
    EXPECT_THROW(DumpAll(nested(100000)), XmlException);
    EXPECT_NO_THROW(XmlDocument::Load(nested(Xml::Detail::kMaxElementDepth + 1), false));
    EXPECT_THROW(XmlDocument::Load(nested(100000), false), XmlException);
}

TEST(AnyXmlReaderTest, HugeTextReadsButEntityAmplificationDoesNot) {
    std::string text(12 * 1024 * 1024, 'A');  // above the parser's default 10 MB text limit
    AnyXmlReader reader(std::string_view("<b>" + text + "</b>"));
    EXPECT_EQ(static_cast<int32_t>(text.size()), reader.ReadString().Length());

    std::string laughs = "<!DOCTYPE r [<!ENTITY a0 'lollollollollollollollollollol'>";
    for (int i = 1; i <= 9; ++i) {
        laughs += "<!ENTITY a" + std::to_string(i) + " '";
        for (int j = 0; j < 10; ++j)
            laughs += "&a" + std::to_string(i - 1) + ";";
        laughs += "'>";
    }
    laughs += "]><r a='&a9;'>&a9;</r>";
    std::string dump;
    try {
        dump = DumpAll(laughs);
    } catch (const XmlException&) {
    }
    EXPECT_LT(dump.size(), 1u << 20);
}

// The hand-made hostile documents the fuzz replay keeps (after the fuzz input's first byte, which
// picks the target's mode) end in the parser's fixed errors, read either way.
TEST(AnyXmlReaderTest, SavedHostileDocumentsEndInTheFixedErrors) {
    struct Case {
        const char* file;
        std::string_view message;
    };
    const Case cases[] = {
        {"billion-laughs.xml", "Detected an entity reference loop"},
        {"nested-100000-deep.xml", "The document nests elements deeper than 2048 levels."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::ifstream in(Quiren::Testing::SourceRoot() + "/fuzz/regressions/xml_reader/" + c.file,
                         std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_FALSE(bytes.empty());
        bytes.erase(0, 1);
        for (bool dom : {false, true}) {
            try {
                if (dom)
                    (void)XmlDocument::Load(bytes, false);
                else
                    (void)DumpAll(bytes);
                ADD_FAILURE() << "no error, dom " << dom;
            } catch (const XmlException& e) {
                EXPECT_TRUE(e.Message().ToUtf8().starts_with(c.message)) << e.Message().ToUtf8();
            }
        }
    }
}

TEST(AnyXmlReaderTest, StreamReadersRewindSoAPartReadsTwice) {
    Ref<MemoryStream> stream = MemoryStream::Create();
    const std::string xml = "\xEF\xBB\xBF<?xml version='1.0'?><!--c--><root a='1'/>";
    stream->Write(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(xml.data()), xml.size()));
    for (int pass = 0; pass < 2; ++pass) {
        AnyXmlReader reader{Ref<Stream>(stream)};
        EXPECT_EQ(String(u"root"), reader.LocalName());
        EXPECT_EQ(1, reader.ReadIntAttribute(u"a", 0));
        EXPECT_EQ(stream.Get(), reader.UnderlyingStream().Get());
    }
}
