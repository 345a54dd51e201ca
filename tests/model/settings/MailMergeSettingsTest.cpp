#include "model/settings/MailMergeSettings.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel::Settings {
namespace {

TEST(MailMergeSettingsTest, NewSettingsAndIsEmpty) {
    auto settings = MakeRef<MailMergeSettings>();
    EXPECT_EQ(settings->MainDocumentType(), MailMergeMainDocumentType::NotAMergeDocument);
    EXPECT_EQ(settings->DataType(), MailMergeDataType::None);
    EXPECT_EQ(settings->CheckErrors(), MailMergeCheckErrors::PauseOnError);
    EXPECT_EQ(settings->ActiveRecord(), 1);
    EXPECT_EQ(settings->MailSubject(), u"");
    EXPECT_EQ(settings->LegacyHeaderRowSeparator(), u"");
    EXPECT_TRUE(settings->IsEmpty());
    settings->SetMainDocumentType(MailMergeMainDocumentType::Envelopes);
    EXPECT_TRUE(settings->IsEmpty());
    settings->SetDataType(MailMergeDataType::TextFile);
    EXPECT_FALSE(settings->IsEmpty());
    settings->SetMainDocumentType(MailMergeMainDocumentType::NotAMergeDocument);
    EXPECT_TRUE(settings->IsEmpty());
}

TEST(MailMergeSettingsTest, OdsoIsNeverNull) {
    auto settings = MakeRef<MailMergeSettings>();
    Odso* odso = settings->Odso();
    ASSERT_NE(odso, nullptr);
    EXPECT_EQ(odso->DataSourceType(), OdsoDataSourceType::None);
    EXPECT_EQ(odso->ColumnDelimiter(), 0);
    EXPECT_EQ(odso->TableName(), u"");
    EXPECT_THROW(settings->SetOdso(nullptr), ArgumentNullException);
    EXPECT_EQ(settings->Odso(), odso);
    auto other = MakeRef<Odso>();
    settings->SetOdso(other.Get());
    EXPECT_EQ(settings->Odso(), other.Get());
}

TEST(MailMergeSettingsTest, FieldMapColumnIsCheckedPubliclyAndIgnoredSafely) {
    auto map = MakeRef<OdsoFieldMapData>();
    EXPECT_EQ(map->Type(), OdsoFieldMappingType::Null);
    EXPECT_EQ(map->Language(), 1033);
    EXPECT_THROW(map->SetColumn(-1), ArgumentOutOfRangeException);
    map->SetColumnSafe(-1);
    EXPECT_EQ(map->Column(), 0);
    map->SetColumnSafe(4);
    EXPECT_EQ(map->Column(), 4);
    map->SetColumn(0);
    EXPECT_EQ(map->Column(), 0);

    auto recipient = MakeRef<OdsoRecipientData>();
    EXPECT_TRUE(recipient->Active());
    EXPECT_TRUE(recipient->UniqueTag().IsNull());
}

TEST(MailMergeSettingsTest, OdsoListsKeepOrderAndRefuseNull) {
    auto odso = MakeRef<Odso>();
    auto first = MakeRef<OdsoFieldMapData>();
    auto second = MakeRef<OdsoFieldMapData>();
    odso->FieldMapDatas()->Add(first);
    odso->FieldMapDatas()->Add(second);
    EXPECT_THROW(odso->FieldMapDatas()->Add(Ref<OdsoFieldMapData>()), ArgumentNullException);
    EXPECT_THROW(odso->RecipientDatas()->Add(Ref<OdsoRecipientData>()), ArgumentNullException);
    auto items = odso->FieldMapDatas()->GetEnumerator();
    ASSERT_TRUE(items.MoveNext());
    EXPECT_EQ(items.Current().Get(), first.Get());
    ASSERT_TRUE(items.MoveNext());
    EXPECT_EQ(items.Current().Get(), second.Get());
    EXPECT_FALSE(items.MoveNext());
}

}  // namespace
}  // namespace Quiren::Tarnel::Settings
