#include "formats/wordml/NrxDocPropertiesWriter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "base/core/Exceptions.h"
#include "base/core/MemoryStream.h"
#include "base/xml/AnyXmlBuilder.h"
#include "formats/wordml/NrxTestUtil.h"
#include "model/document/Document.h"
#include "model/properties/BuiltInDocumentProperties.h"
#include "model/properties/CustomDocumentProperties.h"
#include "model/settings/DocPr.h"
#include "tests/JudgeProcess.h"

namespace Quiren::Tarnel::WordML {
namespace {

using Properties::BuiltInDocumentProperties;
using Properties::CustomDocumentProperties;

// Writes into a root declaring the two prefixes the elements use; Text() is what lies inside it.
class PropertiesOutput {
public:
    PropertiesOutput() : stream_(MemoryStream::Create()), builder_(*stream_, false) {
        builder_.StartDocument(u"r");
        builder_.WriteAttributeString(u"xmlns:o", u"urn:schemas-microsoft-com:office:office");
        builder_.WriteAttributeString(u"xmlns:dt", u"uuid:C2F41010-65B3-11d1-A29F-00AA00C14882");
    }
    Xml::IAnyXmlBuilder& Builder() { return builder_; }
    std::string Document() {
        builder_.EndDocument();
        ByteArray bytes = stream_->ToArray();
        return std::string(reinterpret_cast<const char*>(bytes.Data()), static_cast<size_t>(bytes.Length()));
    }
    std::string Text() {
        const std::string all = Document();
        const size_t start = all.find('>', all.find("xmlns:dt")) + 1;
        const size_t end = all.rfind("</r>");
        return end == std::string::npos ? "" : all.substr(start, end - start);
    }

private:
    Ref<MemoryStream> stream_;
    Xml::AnyXmlBuilder builder_;
};

TEST(NrxDocPropertiesWriterTest, EmptyBuiltInsWriteTheCountsAndTheVersion) {
    Ref<BuiltInDocumentProperties> properties = MakeRef<BuiltInDocumentProperties>();
    PropertiesOutput out;
    NrxDocPropertiesWriter::WriteBuiltInPropertiesWml(*properties, out.Builder(), false);
    EXPECT_EQ(out.Text(),
              "<o:DocumentProperties><o:Revision>0</o:Revision><o:TotalTime>0</o:TotalTime>"
              "<o:Pages>0</o:Pages><o:Words>0</o:Words><o:Characters>0</o:Characters><o:Lines>0</o:Lines>"
              "<o:Paragraphs>0</o:Paragraphs><o:CharactersWithSpaces>0</o:CharactersWithSpaces>"
              "<o:Version>0.0000</o:Version></o:DocumentProperties>");
}

TEST(NrxDocPropertiesWriterTest, BuiltInsInTheirOrder) {
    Ref<BuiltInDocumentProperties> properties = MakeRef<BuiltInDocumentProperties>();
    properties->SetTitle(u"a--b");
    properties->SetComments(u"note");
    properties->SetCreatedTime(DateTime(2020, 5, 6, 7, 8, 9));
    properties->SetLastPrinted(DateTime(1, 1, 1, 0, 0, 0));
    properties->SetCompany(u"Co");
    properties->SetBytes(2048);
    properties->SetVersion((12 << 16) | 5);
    PropertiesOutput plain;
    NrxDocPropertiesWriter::WriteBuiltInPropertiesWml(*properties, plain.Builder(), false);
    const std::string text = plain.Text();
    EXPECT_EQ(text.find("<o:DocumentProperties><o:Title>a--b</o:Title><o:Description>note</o:Description>"
                        "<o:Revision>"),
              0u)
        << text;
    EXPECT_NE(text.find("<o:TotalTime>0</o:TotalTime><o:Created>2020-05-06T07:08:09Z</o:Created><o:Pages>"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("<o:Company>Co</o:Company><o:Bytes>2048</o:Bytes><o:Lines>"), std::string::npos)
        << text;
    EXPECT_NE(text.find("<o:Version>12.0005</o:Version>"), std::string::npos) << text;

    // Inside a comment "--" may not appear.
    PropertiesOutput safe;
    NrxDocPropertiesWriter::WriteBuiltInPropertiesWml(*properties, safe.Builder(), true);
    EXPECT_NE(safe.Text().find("<o:Title>a- b</o:Title>"), std::string::npos);

    // A byte count of 0, or one standing only as a default, is not written.
    properties->SetBytes(0);
    PropertiesOutput zero;
    NrxDocPropertiesWriter::WriteBuiltInPropertiesWml(*properties, zero.Builder(), false);
    EXPECT_EQ(zero.Text().find("o:Bytes"), std::string::npos);
    properties->Item(String(u"Bytes"))->SetDefaultValueInternal(int32_t{77});
    PropertiesOutput standing;
    NrxDocPropertiesWriter::WriteBuiltInPropertiesWml(*properties, standing.Builder(), false);
    EXPECT_EQ(standing.Text().find("o:Bytes"), std::string::npos);
}

TEST(NrxDocPropertiesWriterTest, PropertyNamesAndCommentSafeText) {
    struct Case {
        const char16_t* name;
        const char* expected;
    };
    const Case cases[] = {
        {u"2nd Edition", "o:_x0032_nd_x0020_Edition"},
        {u"a-b.c_1", "o:a-b.c_1"},
        {u"-x", "o:_x002D_x"},
        {u"Größe", "o:Größe"},
        {u"\u00B5m", "o:_x00B5_m"},
        {u"a:b", "o:a_x003A_b"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NrxDocPropertiesWriter::MakePropertyNameWml(String(std::u16string_view(c.name))).ToUtf8(),
                  c.expected);
    EXPECT_EQ(String(u"a- b"), NrxDocPropertiesWriter::PrepareStringValue(u"a--b", true));
    EXPECT_EQ(String(u"a- - b"), NrxDocPropertiesWriter::PrepareStringValue(u"a----b", true));
    EXPECT_EQ(String(u"a--b"), NrxDocPropertiesWriter::PrepareStringValue(u"a--b", false));
}

TEST(NrxDocPropertiesWriterTest, CustomPropertiesByKind) {
    Ref<CustomDocumentProperties> properties = MakeRef<CustomDocumentProperties>();
    properties->Add(u"_PID_HLINKS", u"x");
    properties->Add(u"Blob", Array<uint8_t>(3));
    PropertiesOutput none;
    NrxDocPropertiesWriter::WriteCustomPropertiesWml(*properties, none.Builder(), false);
    EXPECT_EQ(none.Text(), "");

    properties->Add(u"Done", true)->SetLinkTarget(u"mark");
    properties->Add(u"Due", DateTime(2021, 2, 3, 4, 5, 6));
    properties->Add(u"Pi", 3.14159265358979312);
    properties->Add(u"Count", int32_t{-7});
    properties->Add(u"Note", u"x--y")->SetLinkTarget(u"mark");
    PropertiesOutput out;
    NrxDocPropertiesWriter::WriteCustomPropertiesWml(*properties, out.Builder(), true);
    EXPECT_EQ(out.Text(),
              "<o:CustomDocumentProperties><o:Count dt:dt=\"float\">-7</o:Count>"
              "<o:Done dt:dt=\"boolean\">1</o:Done><o:Due dt:dt=\"dateTime.tz\">2021-02-03T04:05:06Z</o:Due>"
              "<o:Note dt:dt=\"string\" link=\"mark\">x- y</o:Note>"
              "<o:Pi dt:dt=\"float\">3.14159265358979</o:Pi></o:CustomDocumentProperties>");

    PropertiesOutput refused;
    refused.Builder().StartElement(u"x");
    try {
        NrxDocPropertiesWriter::WriteCustomPropertyWml(*properties->Item(String(u"Blob")), refused.Builder(),
                                                       false);
        ADD_FAILURE();
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(String(u"Unexpected property type."), e.Message());
    }
}

// An independent XML parser accepts each written part.
TEST(NrxDocPropertiesWriterTest, WrittenPartsAreWellFormed) {
    Ref<Document> document = MakeRef<Document>(false);
    document->BuiltInDocumentProperties()->SetTitle(u"T <&> \"q\"");
    document->CustomDocumentProperties()->Add(u"2nd Edition", u"a & b");
    document->CustomDocumentProperties()->Add(u"\u00AAx", int32_t{1});
    PropertiesOutput out;
    NrxDocPropertiesWriter::WriteWml(*document, out.Builder(), false);
    const std::string xml = out.Document();
    ::Quiren::Testing::ScratchFolder folder;
    const std::string path = folder.Path() + "/properties.xml";
    std::ofstream(path, std::ios::binary) << xml;
    EXPECT_TRUE(::Quiren::Testing::RunJudge({"/usr/bin/xmllint", "--noout", path})) << xml;
}

TEST(NrxDocPropertiesWriterTest, LineBreakingLists) {
    Ref<Document> document = MakeRef<Document>(false);
    Settings::DocPr& docPr = *document->DocPr();
    docPr.SetNoLineBreaksAfter(u"([");
    Testing::NrxMemoryWriterContext docx(true);
    NrxDocPropertiesWriter::WriteNoLineBreaks(docPr, docx.Builder(), u"ja-JP");
    EXPECT_EQ(docx.Inside(), "<w:noLineBreaksAfter w:lang=\"ja-JP\" w:val=\"([\" />");

    docPr.SetNoLineBreaksBefore(u")]");
    Testing::NrxMemoryWriterContext wml(false);
    NrxDocPropertiesWriter::WriteNoLineBreaks(docPr, wml.Builder(), String());
    EXPECT_EQ(wml.Inside(), "<w:noLineBreaksAfter w:val=\"([\" /><w:noLineBreaksBefore w:val=\")]\" />");
}

}  // namespace
}  // namespace Quiren::Tarnel::WordML
