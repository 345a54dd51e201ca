#include "model/properties/DocumentProperty.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "base/platform/SystemPal.h"

namespace Quiren::Tarnel::Properties {
namespace {

using Common::CultureScope;

TEST(DocumentPropertyTest, TextFormOfEachKind) {
    CultureScope invariant(u"");
    const std::pair<PropertyValue, const char16_t*> cases[] = {
        {true, u"Y"},
        {false, u"N"},
        {int32_t{-42}, u"-42"},
        {String(u"text"), u"text"},
        {2.5, u"2.5"},
        {DateTime(2024, 3, 5), u"03/05/2024"},
        {Array<String>(1), u""},
        {PropertyValue(), u""},
    };
    for (const auto& [value, text] : cases) {
        DocumentProperty property(u"p", value);
        EXPECT_EQ(property.ToString(), text) << static_cast<int>(value.Type());
    }
}

TEST(DocumentPropertyTest, DatesAndNumbersFollowTheCurrentCulture) {
    CultureScope german(u"de-DE");
    EXPECT_EQ(DocumentProperty(u"d", DateTime(2024, 3, 5)).ToString(), u"05.03.2024");
    EXPECT_EQ(DocumentProperty(u"x", 2.5).ToString(), u"2,5");
}

TEST(DocumentPropertyTest, KindOfAValueAndDefaultOfAKind) {
    const std::pair<PropertyValue, PropertyType> cases[] = {
        {String(u"s"), PropertyType::String},
        {true, PropertyType::Boolean},
        {DateTime(2000, 1, 1), PropertyType::DateTime},
        {int32_t{1}, PropertyType::Number},
        {1.0, PropertyType::Double},
        {Array<String>(0), PropertyType::StringArray},
        {Array<Ref<Object>>(0), PropertyType::ObjectArray},
        {Array<uint8_t>(0), PropertyType::ByteArray},
        {Ref<Object>(MakeRef<Object>()), PropertyType::Other},
        {String(), PropertyType::Other},
    };
    for (const auto& [value, type] : cases)
        EXPECT_EQ(DocumentProperty::GetPropertyTypeFromValue(value), type) << static_cast<int>(type);

    EXPECT_FALSE(*DocumentProperty::GetDefaultValueForPropertyType(PropertyType::Boolean).As<bool>());
    EXPECT_EQ(*DocumentProperty::GetDefaultValueForPropertyType(PropertyType::DateTime).As<DateTime>(),
              DateTime::MinValue());
    EXPECT_EQ(*DocumentProperty::GetDefaultValueForPropertyType(PropertyType::Double).As<double>(), 0.0);
    EXPECT_EQ(*DocumentProperty::GetDefaultValueForPropertyType(PropertyType::Number).As<int32_t>(), 0);
    EXPECT_EQ(*DocumentProperty::GetDefaultValueForPropertyType(PropertyType::String).As<String>(), u"");
    EXPECT_EQ(DocumentProperty::GetDefaultValueForPropertyType(PropertyType::StringArray)
                  .As<Array<String>>()
                  ->Length(),
              0);
    EXPECT_EQ(DocumentProperty::GetDefaultValueForPropertyType(PropertyType::ByteArray)
                  .As<Array<uint8_t>>()
                  ->Length(),
              0);
    EXPECT_TRUE(DocumentProperty::GetDefaultValueForPropertyType(PropertyType::Other).IsNull());
}

TEST(DocumentPropertyTest, DefaultValueStandsUntilAValueIsSet) {
    DocumentProperty property(u"p", int32_t{1});
    property.SetDefaultValueInternal(String(u"default"));
    EXPECT_EQ(property.Type(), PropertyType::String);
    EXPECT_EQ(property.ToString(), u"default");
    EXPECT_EQ(*property.Value().As<int32_t>(), 1);
    property.SetValue(int32_t{5});
    EXPECT_TRUE(property.DefaultValueInternal().IsNull());
    EXPECT_EQ(property.ToInt(), 5);
}

TEST(DocumentPropertyTest, ConversionsRefuseAnotherKindAndLinkTargetRefusesNull) {
    DocumentProperty property(u"p", String(u"x"));
    EXPECT_THROW((void)property.ToInt(), InvalidCastException);
    EXPECT_THROW((void)property.ToBool(), InvalidCastException);
    EXPECT_EQ(property.LinkTarget(), u"");
    EXPECT_THROW(property.SetLinkTarget(String()), ArgumentNullException);
    property.SetLinkTarget(u"bookmark1");
    EXPECT_TRUE(property.IsLinkToContent());
}

TEST(DocumentPropertyTest, FromStringReadsByTheKind) {
    CultureScope invariant(u"");
    DocumentProperty flag(u"b", false);
    flag.FromString(u"Y");
    EXPECT_TRUE(flag.ToBool());
    flag.FromString(u"no");
    EXPECT_FALSE(flag.ToBool());
    DocumentProperty number(u"n", int32_t{0});
    number.FromString(u"17");
    EXPECT_EQ(number.ToInt(), 17);
    DocumentProperty date(u"d", DateTime::MinValue());
    date.FromString(u"03/05/2024");
    EXPECT_EQ(date.ToDateTime(), DateTime(2024, 3, 5));
    DocumentProperty texts(u"a", Array<String>(0));
    EXPECT_THROW(texts.FromString(u"x"), NotSupportedException);
}

}  // namespace
}  // namespace Quiren::Tarnel::Properties
