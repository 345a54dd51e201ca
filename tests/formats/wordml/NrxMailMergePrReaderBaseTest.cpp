#include "formats/wordml/NrxMailMergePrReaderBase.h"

#include <gtest/gtest.h>

#include <string>

#include "formats/wordml/NrxTestUtil.h"
#include "model/nodes/NodeTestUtil.h"
#include "model/settings/MailMergeSettings.h"

namespace Quiren::Tarnel::WordML {
namespace {

using namespace Settings;

constexpr char16_t kMailMergeOpen[] =
    u"<w:mailMerge xmlns:w='http://schemas.openxmlformats.org/wordprocessingml/2006/main' "
    u"xmlns:r='http://schemas.openxmlformats.org/officeDocument/2006/relationships'>";

// A DOCX reader whose relationships point at "target-" plus the id.

Ref<MailMergeSettings> ReadMailMerge(const std::u16string& children, bool isDocx = true) {
    Testing::SmallDocument small;
    Testing::NrxRelationshipFragmentReader reader(
        small.doc.Get(), kMailMergeOpen + children + u"</w:mailMerge>", isDocx, u"target%20");
    auto settings = MakeRef<MailMergeSettings>();
    settings->SetConnectString(u"kept");
    NrxMailMergePrReaderBase().Read(reader, *settings);
    return settings;
}

TEST(NrxMailMergePrReaderTest, OnlyDataTypeReadsAsFormLetters) {
    Ref<MailMergeSettings> settings =
        ReadMailMerge(u"<w:dataType w:val='textFile'/><w:connectString w:val=''/>");
    EXPECT_EQ(settings->MainDocumentType(), MailMergeMainDocumentType::FormLetters);
    EXPECT_EQ(settings->DataType(), MailMergeDataType::TextFile);
    // An empty connect string keeps the one before.
    EXPECT_EQ(settings->ConnectString(), String(u"kept"));
}

TEST(NrxMailMergePrReaderTest, DocxSettingsWithDataSourceObject) {
    Ref<MailMergeSettings> settings = ReadMailMerge(
        u"<w:mainDocumentType w:val='catalog'/><w:linkToQuery/><w:dataType w:val='native'/>"
        u"<w:connectString w:val='DSN=x'/><w:query w:val='SELECT *'/><w:dataSource r:id='rId1'/>"
        u"<w:headerSource r:id='rId2'/><w:doNotSuppressBlankLines w:val='0'/><w:destination w:val='printer'/>"
        u"<w:addressFieldName w:val='Mail'/><w:mailSubject w:val='Hi'/><w:mailAsAttachment/>"
        u"<w:viewMergedData/><w:activeRecord w:val='5'/><w:checkErrors w:val='3'/><w:defaultSQL/>"
        u"<w:odso><w:udl w:val='Provider=x'/><w:table w:val='Sheet1$'/><w:src r:id='rId3'/>"
        u"<w:colDelim w:val='9'/><w:jdsoType w:val='database'/><w:fHdr/><w:sort/>"
        u"<w:fieldMapData><w:type w:val='dbColumn'/><w:name w:val='First'/><w:mappedName w:val='First Name'/>"
        u"<w:column w:val='-3'/><w:lid w:val='de-DE'/><w:dynamicAddress/></w:fieldMapData>"
        u"<w:recipientData><w:active w:val='0'/><w:column w:val='2'/><w:hash w:val='-77'/>"
        u"<w:uniqueTag w:val='AQID'/></w:recipientData></w:odso>");
    EXPECT_EQ(settings->MainDocumentType(), MailMergeMainDocumentType::Catalog);
    EXPECT_TRUE(settings->LinkToQuery());
    EXPECT_EQ(settings->DataType(), MailMergeDataType::Native);
    EXPECT_EQ(settings->ConnectString(), String(u"DSN=x"));
    EXPECT_EQ(settings->Query(), String(u"SELECT *"));
    EXPECT_EQ(settings->DataSource(), String(u"target%20rId1"));
    EXPECT_EQ(settings->HeaderSource(), String(u"target%20rId2"));
    EXPECT_FALSE(settings->DoNotSupressBlankLines());
    EXPECT_EQ(settings->Destination(), MailMergeDestination::Printer);
    EXPECT_EQ(settings->AddressFieldName(), String(u"Mail"));
    EXPECT_EQ(settings->MailSubject(), String(u"Hi"));
    EXPECT_TRUE(settings->MailAsAttachment());
    EXPECT_TRUE(settings->ViewMergedData());
    EXPECT_EQ(settings->ActiveRecord(), 5);
    EXPECT_EQ(settings->CheckErrors(), MailMergeCheckErrors::CollectErrors);

    Odso& odso = *settings->Odso();
    EXPECT_EQ(odso.UdlConnectString(), String(u"Provider=x"));
    EXPECT_EQ(odso.TableName(), String(u"Sheet1$"));
    // The data source object's source has its escapes undone.
    EXPECT_EQ(odso.DataSource(), String(u"target rId3"));
    EXPECT_EQ(odso.ColumnDelimiter(), u'\t');
    EXPECT_EQ(odso.DataSourceType(), OdsoDataSourceType::Database);
    EXPECT_TRUE(odso.FirstRowContainsColumnNames());
    ASSERT_EQ(odso.FieldMapDatas()->Count(), 1);
    Ref<OdsoFieldMapData> map = odso.FieldMapDatas()->Item(0);
    EXPECT_EQ(map->Type(), OdsoFieldMappingType::Column);
    EXPECT_EQ(map->Name(), String(u"First"));
    EXPECT_EQ(map->MappedName(), String(u"First Name"));
    EXPECT_EQ(map->Column(), 0);  // a negative column is dropped
    EXPECT_EQ(map->Language(), 1031);
    EXPECT_TRUE(map->DynamicAddress());
    ASSERT_EQ(odso.RecipientDatas()->Count(), 1);
    Ref<OdsoRecipientData> recipient = odso.RecipientDatas()->Item(0);
    EXPECT_FALSE(recipient->Active());
    EXPECT_EQ(recipient->Column(), 2);
    EXPECT_EQ(recipient->Hash(), -77);
    ASSERT_EQ(recipient->UniqueTag().Length(), 3);
    EXPECT_EQ(recipient->UniqueTag()[2], 3);
}

TEST(NrxMailMergePrReaderTest, WordML2003SourcesTypeAndUniqueTag) {
    Ref<MailMergeSettings> settings = ReadMailMerge(
        u"<w:dataSource w:val='C:\\data.xls'/><w:odso><w:src w:val='a%20b'/><w:type w:val='1'/>"
        u"<w:fieldMapData><w:lid w:val='EN-GB'/></w:fieldMapData>"
        u"<w:recipientData><w:uniqueTag w:val='Ab'/></w:recipientData></w:odso>",
        false);
    EXPECT_EQ(settings->DataSource(), String(u"C:\\data.xls"));
    EXPECT_EQ(settings->Odso()->DataSource(), String(u"a%20b"));
    EXPECT_EQ(settings->Odso()->DataSourceType(), OdsoDataSourceType::Database);
    EXPECT_EQ(settings->Odso()->FieldMapDatas()->Item(0)->Language(), 2057);
    const Array<uint8_t>& tag = settings->Odso()->RecipientDatas()->Item(0)->UniqueTag();
    ASSERT_EQ(tag.Length(), 4);
    EXPECT_EQ(tag[0], 'A');
    EXPECT_EQ(tag[1], 0);
    EXPECT_EQ(tag[2], 'b');
}

TEST(NrxMailMergePrReaderTest, DocxUniqueTagThatIsNotBase64EndsTheRead) {
    EXPECT_THROW(
        ReadMailMerge(u"<w:odso><w:recipientData><w:uniqueTag w:val='%%'/></w:recipientData></w:odso>"),
        FormatException);
}

}  // namespace
}  // namespace Quiren::Tarnel::WordML
