#include "model/properties/BuiltInDocumentProperties.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel::Properties {
namespace {

TEST(BuiltInDocumentPropertiesTest, LongNamesAndAnyCaseFindTheProperty) {
    auto properties = MakeRef<BuiltInDocumentProperties>();
    properties->SetLastSavedBy(u"Ann");
    properties->SetCreatedTime(DateTime(2020, 1, 2, DateTimeKind::Utc));
    EXPECT_EQ(properties->Item(u"last author")->ToString(), u"Ann");
    Ref<DocumentProperty> created = properties->Item(u"CREATION DATE");
    EXPECT_EQ(created->Name(), u"CreateTime");
    EXPECT_EQ(created->ToDateTime(), DateTime(2020, 1, 2));
    EXPECT_EQ(properties->Item(u"createtime"), created);
    EXPECT_EQ(properties->Item(u"no such property"), nullptr);
    EXPECT_THROW((void)properties->Item(u""), ArgumentException);
}

TEST(BuiltInDocumentPropertiesTest, AMissingBuiltInPropertyIsAddedWithItsDefault) {
    auto properties = MakeRef<BuiltInDocumentProperties>();
    EXPECT_EQ(properties->Pages(), 0) << "typed reads add nothing";
    EXPECT_EQ(properties->Title(), u"");
    EXPECT_EQ(properties->LastPrinted(), DateTime::MinValue());
    EXPECT_EQ(properties->Count(), 0);
    const std::pair<const char16_t*, PropertyType> cases[] = {
        {u"Number of Pages", PropertyType::Number},    {u"title", PropertyType::String},
        {u"Last Print Date", PropertyType::DateTime},  {u"ScaleCrop", PropertyType::Boolean},
        {u"TitlesOfParts", PropertyType::StringArray}, {u"Thumbnail", PropertyType::ByteArray},
    };
    for (const auto& [name, type] : cases) {
        Ref<DocumentProperty> property = properties->Item(String(std::u16string_view(name)));
        ASSERT_NE(property, nullptr);
        EXPECT_EQ(property->Type(), type) << String(std::u16string_view(name)).ToUtf8();
    }
    EXPECT_EQ(properties->Count(), 6);
    EXPECT_EQ(properties->Item(u"Pages")->ToInt(), 0);
}

TEST(BuiltInDocumentPropertiesTest, SafeEditingTimeStoresZeroForImpossibleValues) {
    const std::pair<int32_t, int32_t> cases[] = {
        {-5, 0}, {0, 0}, {30, 30}, {2147483646, 2147483646}, {2147483647, 0}, {INT32_MIN, 0},
    };
    auto properties = MakeRef<BuiltInDocumentProperties>();
    for (const auto& [minutes, stored] : cases) {
        properties->SetTotalEditingTimeSafe(minutes);
        EXPECT_EQ(properties->TotalEditingTime(), stored) << minutes;
    }
}

TEST(BuiltInDocumentPropertiesTest, Word2007OrLowerByApplicationAndVersion) {
    const std::tuple<const char16_t*, int32_t, bool> cases[] = {
        {u"Quiren.Tarnel", 0xC0000, true},         {u"Quiren.Tarnel", 0xD0000, false},
        {u"Microsoft Office Word", 0xCFFFF, true}, {u"Microsoft Office Word", 0x100000, false},
        {u"Other Writer", 0xC0000, false},         {u"", 0, false},
    };
    for (const auto& [application, version, expected] : cases) {
        auto properties = MakeRef<BuiltInDocumentProperties>();
        properties->SetNameOfApplication(String(std::u16string_view(application)));
        properties->SetVersion(version);
        EXPECT_EQ(properties->IsWord2007OrLower(), expected) << version;
    }
}

TEST(BuiltInDocumentPropertiesTest, DatesAreStoredInUniversalTime) {
    auto properties = MakeRef<BuiltInDocumentProperties>();
    properties->SetLastSavedTime(DateTime(2021, 6, 1, 12, 0, 0));
    EXPECT_EQ(properties->LastSavedTime().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(properties->LastSavedTime(), DateTime(2021, 6, 1, 12, 0, 0));
}

TEST(BuiltInDocumentPropertiesTest, TrimSpacesTrimsTextsAndEmptiesBlankArrayItems) {
    auto properties = MakeRef<BuiltInDocumentProperties>();
    properties->SetTitle(u"  Report  ");
    Array<String> parts(3);
    parts[0] = u"  ";
    parts[1] = u" Part ";
    parts[2] = String();
    properties->SetTitlesOfParts(parts);
    properties->TrimSpaces();
    EXPECT_EQ(properties->Title(), u"Report");
    Array<String> trimmed = properties->TitlesOfParts();
    EXPECT_EQ(trimmed[0], u"");
    EXPECT_EQ(trimmed[1], u" Part ") << "array items keep their text";
    EXPECT_TRUE(trimmed[2].IsNull());
    EXPECT_EQ(parts[0], u"  ") << "the caller's array is left alone";
}

}  // namespace
}  // namespace Quiren::Tarnel::Properties
