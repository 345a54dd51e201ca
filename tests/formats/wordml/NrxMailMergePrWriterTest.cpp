#include "formats/wordml/NrxMailMergePrWriter.h"

#include <gtest/gtest.h>

#include <string>

#include "formats/wordml/NrxPartJudge.h"
#include "formats/wordml/NrxTestUtil.h"
#include "model/settings/MailMergeEnum.h"
#include "model/settings/MailMergeSettings.h"

namespace Quiren::Tarnel::WordML {
namespace {

using namespace Settings;

// The dialect pieces in their plain value form, enough to see where each one is written.
class ValueMailMergeWriter final : public NrxMailMergePrWriter {
protected:
    void DoWriteDataSource(const String& text) override { Builder().WriteVal(u"w:dataSource", text); }
    void DoWriteHeaderSource(const String& text) override { Builder().WriteVal(u"w:headerSource", text); }
    void DoWriteOdsoSource(const String& text) override { Builder().WriteVal(u"w:src", text); }
    void DoWriteRecipientData(const Odso& odso) override {
        for (int32_t i = 0; i < odso.RecipientDatas()->Count(); ++i) {
            Builder().StartElement(u"w:recipientData");
            Builder().WriteValIfNotDefault(u"w:column", odso.RecipientDatas()->Item(i)->Column(), 0);
            Builder().EndElement();
        }
    }
    void DoWriteOdsoTypeAndHeader(const Odso& odso) override {
        Builder().WriteVal(u"w:type", MailMergeEnum::FromOdsoDataSourceType(odso.DataSourceType(), true));
        Builder().WriteValIfTrue(u"w:fHdr", odso.FirstRowContainsColumnNames());
    }
};

Ref<MailMergeSettings> FormLetters() {
    auto settings = MakeRef<MailMergeSettings>();
    settings->SetMainDocumentType(MailMergeMainDocumentType::FormLetters);
    settings->SetDataType(MailMergeDataType::Spreadsheet);
    return settings;
}

std::string WriteMailMerge(const MailMergeSettings& settings, bool isDocx = true) {
    Testing::NrxMemoryWriterContext context(isDocx);
    ValueMailMergeWriter().WriteCore(settings, context);
    return context.Inside();
}

TEST(NrxMailMergePrWriterTest, EmptySettingsWriteNothing) {
    Ref<MailMergeSettings> notMerge = FormLetters();
    notMerge->SetMainDocumentType(MailMergeMainDocumentType::NotAMergeDocument);
    EXPECT_EQ(WriteMailMerge(*notMerge), "");
    Ref<MailMergeSettings> noData = FormLetters();
    noData->SetDataType(MailMergeDataType::None);
    EXPECT_EQ(WriteMailMerge(*noData), "");
}

TEST(NrxMailMergePrWriterTest, DefaultsLeftOutAndOtherValuesWrittenInOrder) {
    Ref<MailMergeSettings> settings = FormLetters();
    settings->SetActiveRecord(0);
    EXPECT_EQ(WriteMailMerge(*settings),
              "<w:mailMerge><w:mainDocumentType w:val=\"formLetters\" /><w:dataType w:val=\"spreadsheet\" />"
              "<w:connectString w:val=\"\" /><w:odso /></w:mailMerge>");

    settings->SetActiveRecord(5);
    settings->SetCheckErrors(MailMergeCheckErrors::CollectErrors);
    settings->SetDestination(MailMergeDestination::Printer);
    settings->SetLinkToQuery(true);
    settings->SetQuery(u"SELECT 1");
    settings->SetDataSource(u"data.xlsx");
    settings->SetMailSubject(u"Hi");
    settings->Odso()->SetColumnDelimiter(u',');
    settings->Odso()->SetFirstRowContainsColumnNames(true);
    auto recipient = MakeRef<OdsoRecipientData>();
    recipient->SetColumn(3);
    settings->Odso()->RecipientDatas()->Add(recipient);
    EXPECT_EQ(
        WriteMailMerge(*settings),
        "<w:mailMerge><w:mainDocumentType w:val=\"formLetters\" /><w:linkToQuery />"
        "<w:dataType w:val=\"spreadsheet\" /><w:connectString w:val=\"\" /><w:query w:val=\"SELECT 1\" />"
        "<w:dataSource w:val=\"data.xlsx\" /><w:destination w:val=\"printer\" /><w:mailSubject w:val=\"Hi\" "
        "/>"
        "<w:activeRecord w:val=\"5\" /><w:checkErrors w:val=\"3\" /><w:odso><w:colDelim w:val=\"44\" />"
        "<w:fHdr /><w:recipientData><w:column w:val=\"3\" /></w:recipientData></w:odso></w:mailMerge>");
}

TEST(NrxMailMergePrWriterTest, FieldMappingColumnDependsOnTheDialect) {
    Ref<MailMergeSettings> settings = FormLetters();
    auto unnamed = MakeRef<OdsoFieldMapData>();
    unnamed->SetLanguage(1031);
    settings->Odso()->FieldMapDatas()->Add(unnamed);
    auto named = MakeRef<OdsoFieldMapData>();
    named->SetType(OdsoFieldMappingType::Column);
    named->SetName(u"First");
    named->SetColumn(2);
    named->SetDynamicAddress(true);
    settings->Odso()->FieldMapDatas()->Add(named);

    const std::string docx = WriteMailMerge(*settings);
    EXPECT_NE(docx.find("<w:fieldMapData><w:lid w:val=\"de-DE\" /></w:fieldMapData>"), std::string::npos)
        << docx;
    EXPECT_NE(
        docx.find("<w:fieldMapData><w:type w:val=\"dbColumn\" /><w:name w:val=\"First\" />"
                  "<w:column w:val=\"2\" /><w:lid w:val=\"en-US\" /><w:dynamicAddress /></w:fieldMapData>"),
        std::string::npos)
        << docx;
    const std::string wml = WriteMailMerge(*settings, false);
    EXPECT_NE(wml.find("<w:fieldMapData><w:column w:val=\"0\" /><w:lid w:val=\"DE\" /></w:fieldMapData>"),
              std::string::npos)
        << wml;
}

TEST(NrxMailMergePrWriterTest, WrittenSettingsPassTheJudge) {
    Ref<MailMergeSettings> settings = FormLetters();
    settings->SetCheckErrors(MailMergeCheckErrors::Simulate);
    settings->SetMailSubject(u"<&>");
    settings->Odso()->FieldMapDatas()->Add(MakeRef<OdsoFieldMapData>());
    const Testing::WrittenPart part =
        Testing::WritePart([&](DocxBuilder& builder, INrxWriterContext& context) {
            builder.StartSettingsDocumentPart();
            ValueMailMergeWriter().WriteCore(*settings, context);
            builder.EndDocument();
        });
    EXPECT_NE(part.xml.find("<w:checkErrors w:val=\"1\" />"), std::string::npos) << part.xml;
    EXPECT_TRUE(Testing::XmllintAccepts(part.xml)) << part.xml;
}

}  // namespace
}  // namespace Quiren::Tarnel::WordML
