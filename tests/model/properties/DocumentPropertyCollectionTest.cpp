#include "model/properties/DocumentPropertyCollection.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/core/Exceptions.h"
#include "model/properties/CustomDocumentProperties.h"

namespace Quiren::Tarnel::Properties {
namespace {

std::vector<std::u16string> Names(DocumentPropertyCollection& properties) {
    std::vector<std::u16string> names;
    auto enumerator = properties.GetEnumerator();
    while (enumerator.MoveNext())
        names.emplace_back(enumerator.Current()->Name().View());
    return names;
}

TEST(DocumentPropertyCollectionTest, KeptSortedByNameIgnoringCase) {
    auto properties = MakeRef<CustomDocumentProperties>();
    for (const char16_t* name : {u"beta", u"Alpha", u"_x", u"alphabet", u"Zeta"})
        properties->Add(String(std::u16string_view(name)), int32_t{1});
    // Ordinal order of the upper-cased names: '_' (0x5F) sorts after the letters.
    EXPECT_EQ(Names(*properties),
              (std::vector<std::u16string>{u"Alpha", u"alphabet", u"beta", u"Zeta", u"_x"}));
    EXPECT_EQ(properties->Item(u"ALPHA")->Name(), u"Alpha");
    EXPECT_EQ(properties->Item(u"missing"), nullptr);
    EXPECT_TRUE(properties->Contains(u"ZETA"));
    EXPECT_FALSE(properties->Contains(String()));
    EXPECT_THROW((void)properties->Item(u""), ArgumentException);
    EXPECT_THROW((void)properties->Item(String()), ArgumentException);
    EXPECT_THROW(properties->Add(u"BETA", int32_t{2}), ArgumentException);
    EXPECT_THROW((void)properties->Item(5), ArgumentOutOfRangeException);
}

TEST(DocumentPropertyCollectionTest, AddSafeReturnsAnExistingPropertyUnchanged) {
    auto properties = MakeRef<CustomDocumentProperties>();
    Ref<DocumentProperty> first = properties->AddSafe(u"Client", String(u"Acme"));
    Ref<DocumentProperty> again = properties->AddSafe(u"client", true);
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->ToString(), u"Acme");
    EXPECT_EQ(properties->Count(), 1);
    EXPECT_EQ(properties->AddSafe(u"Flag", true)->Type(), PropertyType::Boolean);
    EXPECT_THROW(properties->AddSafe(u"", int32_t{1}), ArgumentException);
    EXPECT_THROW(properties->AddSafe(u"x", PropertyValue()), ArgumentException);
    EXPECT_THROW(properties->AddSafe(u"y", String()), ArgumentException);
    EXPECT_EQ(properties->Count(), 2);
}

TEST(DocumentPropertyCollectionTest, EnumerationFailsAfterAChange) {
    auto properties = MakeRef<CustomDocumentProperties>();
    properties->Add(u"a", int32_t{1});
    properties->Add(u"b", int32_t{2});
    auto enumerator = properties->GetEnumerator();
    ASSERT_TRUE(enumerator.MoveNext());
    properties->Remove(u"B");
    EXPECT_EQ(properties->Count(), 1);
    try {
        enumerator.MoveNext();
        FAIL() << "a stale enumerator went on";
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), u"Collection was modified; enumeration operation may not execute.");
    }
    properties->Remove(u"absent");
    properties->Clear();
    EXPECT_EQ(properties->Count(), 0);
}

}  // namespace
}  // namespace Quiren::Tarnel::Properties
