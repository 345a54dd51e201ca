// The core, extended and custom properties parts as the package reader loads them.
#include <gtest/gtest.h>

#include <string>

#include "formats/docx/reader/DocxCorePropertiesReader.h"
#include "formats/docx/reader/DocxCustomPropertiesReader.h"
#include "formats/docx/reader/DocxExtentedPropertiesReader.h"
#include "model/document/Document.h"
#include "model/properties/BuiltInDocumentProperties.h"
#include "model/properties/CustomDocumentProperties.h"
#include "model/properties/PropertyValueBox.h"
#include "model/saving/OoxmlComplianceInfo.h"
#include "tests/formats/docx/DocxTestPackage.h"

namespace Quiren::Tarnel::Docx {
namespace {

using Properties::PropertyType;
using Testing::DocxTestPackage;

constexpr char kPropsBody[] =
    "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
    "<w:body><w:p/></w:body></w:document>";

struct PropertyParts {
    std::string core;
    std::string app;
    std::string custom;
};

Ref<Document> LoadProperties(const PropertyParts& parts) {
    DocxTestPackage package(kPropsBody);
    const auto& types = DocxTestPackage::RelTypes();
    if (!parts.core.empty())
        package.AddPackagePart(u"/docProps/core.xml",
                               u"application/vnd.openxmlformats-package.core-properties+xml",
                               types.CoreProperties(),
                               "<cp:coreProperties xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/"
                               "metadata/core-properties\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "
                               "xmlns:dcterms=\"http://purl.org/dc/terms/\">" +
                                   parts.core + "</cp:coreProperties>");
    if (!parts.app.empty())
        package.AddPackagePart(u"/docProps/app.xml",
                               u"application/vnd.openxmlformats-officedocument.extended-properties+xml",
                               types.ExtendedProperties(),
                               "<Properties xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                               "extended-properties\" xmlns:vt=\"http://schemas.openxmlformats.org/"
                               "officeDocument/2006/docPropsVTypes\">" +
                                   parts.app + "</Properties>");
    if (!parts.custom.empty())
        package.AddPackagePart(
            u"/docProps/custom.xml", u"application/vnd.openxmlformats-officedocument.custom-properties+xml",
            types.CustomProperties(),
            "<Properties xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/"
            "custom-properties\" xmlns:vt=\"http://schemas.openxmlformats.org/officeDocument/"
            "2006/docPropsVTypes\">" +
                parts.custom + "</Properties>");
    return MakeRef<Document>(package.Save().Get());
}

TEST(DocxCorePropertiesReaderTest, ReadsTextsNumbersAndDates) {
    Ref<Document> doc = LoadProperties(
        {"<dc:title>One_x000D_Two</dc:title><dc:creator>Ann</dc:creator><cp:revision>7.9</cp:revision>"
         "<dcterms:created>2024-03-05T10:20:30Z</dcterms:created><dcterms:modified>not a "
         "date</dcterms:modified>"
         "<dc:description>a_x000B_b</dc:description><cp:version>3.1</cp:version><dc:language>de-DE</"
         "dc:language>"
         "<cp:category>Cat<b>hidden</b></cp:category><dc:subject/><cp:unknown>x</cp:unknown>",
         "", ""});
    Properties::BuiltInDocumentProperties& p = *doc->BuiltInDocumentProperties();
    EXPECT_EQ(p.Title(), u"One\rTwo");
    EXPECT_EQ(p.Author(), u"Ann");
    EXPECT_EQ(p.RevisionNumber(), 7);
    EXPECT_EQ(p.CreatedTime(), DateTime(2024, 3, 5, 10, 20, 30, DateTimeKind::Utc));
    EXPECT_EQ(p.LastSavedTime(), DateTime::MinValue());
    EXPECT_EQ(p.Comments(), u"a\vb");
    EXPECT_EQ(p.Item(String(u"DocumentVersion"))->ToString(), u"3.1");
    EXPECT_EQ(p.Item(String(u"Language"))->ToString(), u"de-DE");
    EXPECT_EQ(p.Category(), u"Cat");
    EXPECT_EQ(p.Subject(), u"");

    EXPECT_EQ(LoadProperties({"<cp:revision>seven</cp:revision>", "", ""})
                  ->BuiltInDocumentProperties()
                  ->RevisionNumber(),
              0);
}

TEST(DocxCorePropertiesReaderTest, KeywordValuesJoinBeforeDirectTextAndMarkTransitional) {
    struct Case {
        const char* label;
        std::string keywords;
        std::u16string expected;
        bool transitional;
    };
    const Case cases[] = {
        {"direct text only", "<cp:keywords>one two</cp:keywords>", u"one two", false},
        {"values", "<cp:keywords><cp:value>a</cp:value><cp:value>b</cp:value></cp:keywords>", u"a, b", true},
        {"values and text", "<cp:keywords><cp:value>a</cp:value><cp:value>b</cp:value>c</cp:keywords>",
         u"a, b, c", true},
        {"other child empties the text", "<cp:keywords>c<cp:other/></cp:keywords>", u"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Ref<Document> doc = LoadProperties({c.keywords, "", ""});
        EXPECT_EQ(doc->BuiltInDocumentProperties()->Keywords(), String(std::u16string_view(c.expected)));
        EXPECT_EQ(doc->ComplianceInfo()->Compliance() == Saving::OoxmlCompliance::Iso29500_2008_Transitional,
                  c.transitional);
    }
}

TEST(DocxCorePropertiesReaderTest, FindsACorePartNamedWithTheDraftRelationshipType) {
    DocxTestPackage package(kPropsBody);
    package.AddPackagePart(
        u"/docProps/core.xml", u"application/vnd.openxmlformats-package.core-properties+xml",
        u"http://schemas.openxmlformats.org/officedocument/2006/relationships/metadata/core-properties",
        "<cp:coreProperties "
        "xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\" "
        "xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title>Draft</dc:title></cp:coreProperties>");
    EXPECT_EQ(MakeRef<Document>(package.Save().Get())->BuiltInDocumentProperties()->Title(), u"Draft");
}

TEST(DocxExtentedPropertiesReaderTest, ReadsCountsVersionsAndFlags) {
    Ref<Document> doc = LoadProperties(
        {"",
         "<Template>Normal.dotm</Template><TotalTime>12</TotalTime><Pages>3.7</Pages><Words>x</Words>"
         "<Application>Writer</Application><AppVersion>16.0000</AppVersion><Company>Co</Company>"
         "<ScaleCrop> TRUE </ScaleCrop><SharedDoc>1</SharedDoc><LinksUpToDate>true</LinksUpToDate>",
         ""});
    Properties::BuiltInDocumentProperties& p = *doc->BuiltInDocumentProperties();
    EXPECT_EQ(p.Template(), u"Normal.dotm");
    EXPECT_EQ(p.TotalEditingTime(), 12);
    EXPECT_EQ(p.Pages(), 3);
    EXPECT_EQ(p.Words(), 0);
    EXPECT_EQ(p.NameOfApplication(), u"Writer");
    EXPECT_EQ(p.Version(), 1048576);
    EXPECT_EQ(p.Company(), u"Co");
    EXPECT_TRUE(p.Item(String(u"ScaleCrop"))->ToBool());
    EXPECT_FALSE(p.Contains(u"SharedDoc"));  // "1" is not a flag here

    EXPECT_EQ(DocxExtentedPropertiesReader::ToVersionNumber(u"12"), 786432);
    EXPECT_EQ(DocxExtentedPropertiesReader::ToVersionNumber(u"14.0005"), (14 << 16) | 5);
    EXPECT_EQ(DocxExtentedPropertiesReader::ToVersionNumber(u""), 0);
    EXPECT_EQ(DocxExtentedPropertiesReader::ToVersionNumber(u"x.y"), 0);
}

TEST(DocxExtentedPropertiesReaderTest, VectorsKeepTheirItemsWhateverTheirSize) {
    Ref<Document> doc = LoadProperties(
        {"",
         "<HeadingPairs><vt:vector size=\"2147483647\" baseType=\"variant\">"
         "<vt:variant><vt:lpstr>Title</vt:lpstr></vt:variant><vt:variant><vt:i4>1</vt:i4></vt:variant>"
         "<vt:variant><vt:bool>true</vt:bool></vt:variant><vt:other/></vt:vector></HeadingPairs>"
         "<TitlesOfParts><vt:vector size=\"1\" baseType=\"lpstr\"><vt:lpstr>A</vt:lpstr>"
         "<vt:lpstr>B</vt:lpstr><vt:variant><vt:i4>3</vt:i4></vt:variant></vt:vector></TitlesOfParts>",
         ""});
    Properties::BuiltInDocumentProperties& p = *doc->BuiltInDocumentProperties();
    const Array<Ref<Object>> pairs = p.HeadingPairs();
    ASSERT_EQ(pairs.Length(), 2);
    EXPECT_EQ(pairs[0]->ToString(), u"Title");
    EXPECT_EQ(*static_cast<Properties::PropertyValueBox*>(pairs[1].Get())->Value().As<int32_t>(), 1);
    const Array<String> titles = p.TitlesOfParts();
    ASSERT_EQ(titles.Length(), 3);
    EXPECT_EQ(titles[0], u"A");
    EXPECT_EQ(titles[1], u"B");
    EXPECT_EQ(titles[2], u"3");
}

TEST(DocxCustomPropertiesReaderTest, ReadsEachValueKind) {
    Ref<Document> doc = LoadProperties(
        {"", "",
         "<property fmtid=\"x\" pid=\"2\" name=\"Yes\"><vt:bool>1</vt:bool></property>"
         "<property name=\"No\"><vt:bool>false</vt:bool></property>"
         "<property name=\"Count\" linkTarget=\"mark\"><vt:i4>42</vt:i4></property>"
         "<property name=\"Ratio\"><vt:r8>2.5</vt:r8></property>"
         "<property name=\"Lines\"><vt:lpwstr>a&#13;_x000D_b</vt:lpwstr></property>"
         "<property name=\"Narrow\"><vt:lpstr>n</vt:lpstr></property>"
         "<property name=\"When\" "
         "linkTarget=\"mark\"><vt:filetime>2020-01-02T03:04:05Z</vt:filetime></property>"
         "<property name=\"count\"><vt:i4>7</vt:i4></property>"
         "<property name=\"List\"><vt:vector size=\"1\"><vt:lpstr>x</vt:lpstr></vt:vector></property>"
         "<property><vt:i4>1</vt:i4></property>"});
    Properties::CustomDocumentProperties& c = *doc->CustomDocumentProperties();
    EXPECT_EQ(c.Count(), 7);
    EXPECT_TRUE(c.Item(String(u"Yes"))->ToBool());
    EXPECT_FALSE(c.Item(String(u"No"))->ToBool());
    EXPECT_EQ(c.Item(String(u"Count"))->ToInt(), 42);  // the first of the two names stays
    EXPECT_EQ(c.Item(String(u"Count"))->LinkTarget(), u"mark");
    EXPECT_EQ(c.Item(String(u"Ratio"))->ToDouble(), 2.5);
    EXPECT_EQ(c.Item(String(u"Lines"))->ToString(), u"a\rb");
    EXPECT_EQ(c.Item(String(u"Narrow"))->Type(), PropertyType::String);
    EXPECT_EQ(c.Item(String(u"When"))->ToDateTime(), DateTime(2020, 1, 2, 3, 4, 5, DateTimeKind::Utc));
    EXPECT_EQ(c.Item(String(u"When"))->LinkTarget(), u"");
    EXPECT_FALSE(c.Contains(u"List"));
}

}  // namespace
}  // namespace Quiren::Tarnel::Docx
