#include "model/markup/CustomXmlPart.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel::Markup {
namespace {

TEST(CustomXmlPartTest, RefusesNullsAndChangesNothing) {
    Ref<CustomXmlPart> part = MakeRef<CustomXmlPart>();
    EXPECT_EQ(String(u""), part->Id());
    EXPECT_EQ(0, part->Data().Length());
    EXPECT_THROW(part->SetId(String()), ArgumentNullException);
    EXPECT_THROW(part->SetData(Array<uint8_t>()), ArgumentNullException);
    EXPECT_THROW(part->Schemas()->Add(String()), ArgumentNullException);
    EXPECT_FALSE(part->Id().IsNull());
    EXPECT_FALSE(part->Data().IsNull());
    EXPECT_EQ(0, part->Schemas()->Count());
}

TEST(CustomXmlPartTest, CloneSharesDataAndCopiesSchemas) {
    Ref<CustomXmlPart> part = MakeRef<CustomXmlPart>();
    part->SetId(u"{1}");
    Array<uint8_t> data(3);
    part->SetData(data);
    part->Schemas()->Add(u"urn:a");
    part->Schemas()->Add(u"urn:b");
    part->Schemas()->Add(u"urn:a");
    EXPECT_EQ(0, part->Schemas()->IndexOf(u"urn:a"));
    EXPECT_EQ(-1, part->Schemas()->IndexOf(u"URN:A"));

    Ref<CustomXmlPart> copy = part->Clone();
    copy->Schemas()->Remove(u"urn:a");
    EXPECT_EQ(u"{1}", copy->Id());
    EXPECT_EQ(data, copy->Data());
    EXPECT_EQ(3, part->Schemas()->Count());
    ASSERT_EQ(2, copy->Schemas()->Count());
    EXPECT_EQ(u"urn:b", copy->Schemas()->Item(0));
    copy->SetData(Array<uint8_t>(1));
    EXPECT_EQ(3, part->Data().Length());
}

}  // namespace
}  // namespace Quiren::Tarnel::Markup
