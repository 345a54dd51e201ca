#include "model/settings/MailMergeEnum.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel::Settings {
namespace {

TEST(MailMergeEnumTest, MainDocumentTypeTokensBothSpellings) {
    const struct {
        std::u16string_view docx;
        std::u16string_view wordml;
        MailMergeMainDocumentType value;
    } cases[] = {{u"formLetters", u"form-letters", MailMergeMainDocumentType::FormLetters},
                 {u"mailingLabels", u"mailing-labels", MailMergeMainDocumentType::MailingLabels},
                 {u"envelopes", u"envelopes", MailMergeMainDocumentType::Envelopes},
                 {u"catalog", u"catalog", MailMergeMainDocumentType::Catalog},
                 {u"email", u"email", MailMergeMainDocumentType::Email},
                 {u"fax", u"fax", MailMergeMainDocumentType::Fax}};
    for (const auto& c : cases) {
        EXPECT_EQ(MailMergeEnum::ToMainDocumentType(String(c.docx)), c.value);
        EXPECT_EQ(MailMergeEnum::ToMainDocumentType(String(c.wordml)), c.value);
        EXPECT_EQ(MailMergeEnum::FromMainDocumentType(c.value, true), c.docx);
        EXPECT_EQ(MailMergeEnum::FromMainDocumentType(c.value, false), c.wordml);
    }
    for (const String& token : {String(), String(u""), String(u"Catalog"), String(u"letters")})
        EXPECT_EQ(MailMergeEnum::ToMainDocumentType(token), MailMergeMainDocumentType::FormLetters);
    for (auto value :
         {MailMergeMainDocumentType::NotAMergeDocument, static_cast<MailMergeMainDocumentType>(3)}) {
        try {
            (void)MailMergeEnum::FromMainDocumentType(value, true);
            FAIL();
        } catch (const InvalidOperationException& e) {
            EXPECT_EQ(e.Message(), u"Unknown mail merge main document type.");
        }
    }
}

TEST(MailMergeEnumTest, DataTypeTokensBothSpellings) {
    const struct {
        std::u16string_view docx;
        std::u16string_view wordml;
        MailMergeDataType value;
    } cases[] = {{u"textFile", u"file", MailMergeDataType::TextFile},
                 {u"database", u"Access", MailMergeDataType::Database},
                 {u"spreadsheet", u"Excel", MailMergeDataType::Spreadsheet},
                 {u"query", u"QT", MailMergeDataType::Query},
                 {u"odbc", u"ODBC", MailMergeDataType::Odbc},
                 {u"native", u"ODSO", MailMergeDataType::Native}};
    for (const auto& c : cases) {
        EXPECT_EQ(MailMergeEnum::ToDataType(String(c.docx)), c.value);
        EXPECT_EQ(MailMergeEnum::ToDataType(String(c.wordml)), c.value);
        EXPECT_EQ(MailMergeEnum::FromDataType(c.value, true), c.docx);
        EXPECT_EQ(MailMergeEnum::FromDataType(c.value, false), c.wordml);
    }
    EXPECT_EQ(MailMergeEnum::ToDataType(u"access"), MailMergeDataType::None);
    EXPECT_EQ(MailMergeEnum::ToDataType(String()), MailMergeDataType::None);
    try {
        (void)MailMergeEnum::FromDataType(MailMergeDataType::None, false);
        FAIL();
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), u"Unknown mail merge data source type.");
    }
}

TEST(MailMergeEnumTest, DestinationOdsoTypeAndFieldMappingTokens) {
    EXPECT_EQ(MailMergeEnum::ToDestination(u"new-document"), MailMergeDestination::NewDocument);
    EXPECT_EQ(MailMergeEnum::ToDestination(u"printer"), MailMergeDestination::Printer);
    EXPECT_EQ(MailMergeEnum::ToDestination(u"fax"), MailMergeDestination::Fax);
    EXPECT_EQ(MailMergeEnum::ToDestination(u"screen"), MailMergeDestination::NewDocument);
    EXPECT_EQ(MailMergeEnum::FromDestination(MailMergeDestination::NewDocument), u"");
    EXPECT_EQ(MailMergeEnum::FromDestination(MailMergeDestination::Email), u"email");

    EXPECT_EQ(MailMergeEnum::ToOdsoDataSourceType(u"addressBook"), OdsoDataSourceType::AddressBook);
    EXPECT_EQ(MailMergeEnum::ToOdsoDataSourceType(u"master"), OdsoDataSourceType::Master);
    EXPECT_EQ(MailMergeEnum::ToOdsoDataSourceType(u"8"), OdsoDataSourceType::Legacy);
    EXPECT_EQ(MailMergeEnum::ToOdsoDataSourceType(u"x8"), OdsoDataSourceType::None);
    EXPECT_EQ(MailMergeEnum::ToOdsoDataSourceType(u"99999999999"), OdsoDataSourceType::None);
    EXPECT_EQ(MailMergeEnum::ToOdsoDataSourceType(String()), OdsoDataSourceType::None);
    EXPECT_EQ(MailMergeEnum::FromOdsoDataSourceType(OdsoDataSourceType::None, true), u"");
    EXPECT_EQ(MailMergeEnum::FromOdsoDataSourceType(OdsoDataSourceType::None, false), u"");
    EXPECT_EQ(MailMergeEnum::FromOdsoDataSourceType(OdsoDataSourceType::Document2, true), u"document2");
    EXPECT_EQ(MailMergeEnum::FromOdsoDataSourceType(OdsoDataSourceType::Document2, false), u"4");

    EXPECT_EQ(MailMergeEnum::ToFieldMappingType(u"dbColumn"), OdsoFieldMappingType::Column);
    EXPECT_EQ(MailMergeEnum::ToFieldMappingType(u"db-column"), OdsoFieldMappingType::Column);
    EXPECT_EQ(MailMergeEnum::ToFieldMappingType(u"address-block"), OdsoFieldMappingType::Null);
    EXPECT_EQ(MailMergeEnum::ToFieldMappingType(String()), OdsoFieldMappingType::Null);
    EXPECT_EQ(MailMergeEnum::FromFieldMappingType(OdsoFieldMappingType::Column, false), u"db-column");
    EXPECT_EQ(MailMergeEnum::FromFieldMappingType(OdsoFieldMappingType::Null, true), u"");
    EXPECT_EQ(MailMergeEnum::PredefinedMergeFieldNameToString(0), u"");
}

}  // namespace
}  // namespace Quiren::Tarnel::Settings
