#include "formats/wordml/CustomXmlDataStoreProperties.h"

#include <gtest/gtest.h>

#include <string>

#include "base/core/MemoryStream.h"
#include "base/xml/AnyXmlBuilder.h"
#include "formats/wordml/NrxPartJudge.h"
#include "model/markup/CustomXmlPart.h"
#include "model/warnings/WarningInfoCollection.h"

namespace Quiren::Tarnel::WordML {
namespace {

using Markup::CustomXmlPart;

Ref<MemoryStream> StreamOfText(const std::string& text) {
    auto stream = MemoryStream::Create();
    for (char c : text)
        stream->WriteByte(static_cast<uint8_t>(c));
    return stream;
}

std::string WrittenProperties(const CustomXmlPart& part, bool isStrict) {
    auto stream = MemoryStream::Create();
    {
        Xml::AnyXmlBuilder builder(*stream, false);
        CustomXmlDataStorePropertiesWriter::Write(part, builder, isStrict);
    }
    ByteArray bytes = stream->ToArray();
    return std::string(reinterpret_cast<const char*>(bytes.Data()), static_cast<size_t>(bytes.Length()));
}

TEST(CustomXmlDataStorePropertiesTest, ReadsIdentifierAndSchemasSilently) {
    auto part = MakeRef<CustomXmlPart>();
    auto warnings = MakeRef<WarningInfoCollection>();
    CustomXmlDataStorePropertiesReader::Read(
        StreamOfText("<?xml version='1.0'?><ds:datastoreItem ds:itemID='{A1}' "
                     "xmlns:ds='http://schemas.openxmlformats.org/officeDocument/2006/customXml'><ds:other/>"
                     "<ds:schemaRefs><ds:schemaRef ds:uri='urn:a'/><ds:x/><ds:schemaRef ds:uri='urn:b'/>"
                     "</ds:schemaRefs></ds:datastoreItem>"),
        *part, warnings.Get());
    EXPECT_EQ(part->Id(), String(u"{A1}"));
    ASSERT_EQ(part->Schemas()->Count(), 2);
    EXPECT_EQ(part->Schemas()->Item(1), String(u"urn:b"));
    EXPECT_EQ(warnings->Count(), 0);
}

TEST(CustomXmlDataStorePropertiesTest, FailuresWarnAndKeepWhatWasRead) {
    struct Case {
        const char* name;
        std::string xml;
        const char16_t* id;
        int32_t schemas;
    };
    const Case cases[] = {
        {"not well-formed", "<datastoreItem itemID='{B}'><schemaRefs><schemaRef uri='urn:a'/><schemaRef",
         u"{B}", 1},
        {"schema without uri",
         "<datastoreItem itemID='{C}'><schemaRefs><schemaRef/></schemaRefs></datastoreItem>", u"{C}", 0},
        {"no item id", "<datastoreItem><schemaRefs/></datastoreItem>", u"old", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto part = MakeRef<CustomXmlPart>();
        part->SetId(u"old");
        auto warnings = MakeRef<WarningInfoCollection>();
        CustomXmlDataStorePropertiesReader::Read(StreamOfText(c.xml), *part, warnings.Get());
        EXPECT_EQ(part->Id(), String(std::u16string_view(c.id)));
        EXPECT_EQ(part->Schemas()->Count(), c.schemas);
        ASSERT_EQ(warnings->Count(), 1);
        EXPECT_EQ(warnings->Item(0)->Description(),
                  String(u"Error is occurred while parsing Custom XML data."));
        EXPECT_EQ(warnings->Item(0)->WarningType(), WarningType::UnexpectedContent);
        EXPECT_EQ(warnings->Item(0)->Source(), WarningSource::Unknown);
    }
    // An empty stream changes nothing and says nothing; without a callback a failure is silent.
    auto part = MakeRef<CustomXmlPart>();
    part->SetId(u"kept");
    auto warnings = MakeRef<WarningInfoCollection>();
    CustomXmlDataStorePropertiesReader::Read(MemoryStream::Create(), *part, warnings.Get());
    CustomXmlDataStorePropertiesReader::Read(StreamOfText("<broken"), *part, nullptr);
    EXPECT_EQ(part->Id(), String(u"kept"));
    EXPECT_EQ(warnings->Count(), 0);
}

TEST(CustomXmlDataStorePropertiesTest, WritesEmptySchemaRefsAndStrictNamespaceAndPassesTheJudge) {
    auto part = MakeRef<CustomXmlPart>();
    part->SetId(u"{D}");
    const std::string empty = WrittenProperties(*part, false);
    EXPECT_NE(empty.find("<ds:datastoreItem ds:itemID=\"{D}\" "
                         "xmlns:ds=\"http://schemas.openxmlformats.org/officeDocument/2006/customXml\">"
                         "<ds:schemaRefs /></ds:datastoreItem>"),
              std::string::npos)
        << empty;
    EXPECT_TRUE(Testing::XmllintAccepts(empty)) << empty;

    part->Schemas()->Add(u"urn:a&b");
    part->Schemas()->Add(u"urn:c");
    const std::string strict = WrittenProperties(*part, true);
    EXPECT_NE(
        strict.find("xmlns:ds=\"http://purl.oclc.org/ooxml/officeDocument/customXml\">"
                    "<ds:schemaRefs><ds:schemaRef ds:uri=\"urn:a&amp;b\" /><ds:schemaRef ds:uri=\"urn:c\" />"
                    "</ds:schemaRefs>"),
        std::string::npos)
        << strict;
    EXPECT_TRUE(Testing::XmllintAccepts(strict)) << strict;

    // What is written reads back.
    auto copy = MakeRef<CustomXmlPart>();
    CustomXmlDataStorePropertiesReader::Read(StreamOfText(strict), *copy, nullptr);
    EXPECT_EQ(copy->Id(), String(u"{D}"));
    ASSERT_EQ(copy->Schemas()->Count(), 2);
    EXPECT_EQ(copy->Schemas()->Item(0), String(u"urn:a&b"));
}

}  // namespace
}  // namespace Quiren::Tarnel::WordML
