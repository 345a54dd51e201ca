#include "model/markup/CustomPartCollection.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "model/document/Document.h"
#include "model/markup/CustomXmlPartCollection.h"

namespace Quiren::Tarnel::Markup {
namespace {

TEST(CustomPartCollectionTest, PartsRefuseNullsAndClonesShareTheirBytes) {
    auto part = MakeRef<CustomPart>();
    EXPECT_EQ(part->Name(), u"");
    EXPECT_TRUE(part->ParentPartName().IsNull());
    EXPECT_THROW(part->SetName(String()), ArgumentNullException);
    EXPECT_THROW(part->SetRelationshipType(String()), ArgumentNullException);
    EXPECT_THROW(part->SetContentType(String()), ArgumentNullException);
    EXPECT_THROW(part->SetData(Array<uint8_t>()), ArgumentNullException);
    part->SetName(u"/a.bin");
    part->SetData(Array<uint8_t>(1000));
    part->SetOriginalId(u"rId7");
    part->SetParentPartName(u"/");
    part->SetIsExternal(true);
    Ref<CustomPart> copy = part->Clone();
    EXPECT_EQ(copy->Data().Data(), part->Data().Data());
    EXPECT_EQ(copy->OriginalId(), u"rId7");
    EXPECT_EQ(copy->ParentPartName(), u"/");
    EXPECT_TRUE(copy->IsExternal());
    copy->SetData(Array<uint8_t>(1));
    EXPECT_EQ(part->Data().Length(), 1000);

    CustomPartCollection parts;
    parts.Add(part);
    Ref<CustomPartCollection> cloned = parts.Clone();
    ASSERT_EQ(cloned->Count(), 1);
    EXPECT_NE(cloned->Item(0).Get(), part.Get());
    EXPECT_THROW((void)parts.Item(1), ArgumentOutOfRangeException);
    EXPECT_THROW(parts.RemoveAt(-1), ArgumentOutOfRangeException);
}

TEST(CustomPartCollectionTest, XmlPartsAreFoundByExactIdAndTheDocumentCopiesBothCollections) {
    auto doc = MakeRef<Document>();
    auto first = MakeRef<CustomXmlPart>();
    first->SetId(u"{A}");
    auto second = MakeRef<CustomXmlPart>();
    second->SetId(u"{A}");
    doc->CustomXmlParts()->Add(first);
    doc->CustomXmlParts()->Add(second);
    EXPECT_EQ(doc->CustomXmlParts()->GetById(u"{A}").Get(), first.Get());
    EXPECT_EQ(doc->CustomXmlParts()->GetById(u"{a}"), nullptr);
    doc->PackageCustomParts()->Add(MakeRef<CustomPart>());

    Ref<Document> copy = doc->Clone();
    ASSERT_EQ(copy->CustomXmlParts()->Count(), 2);
    EXPECT_NE(copy->CustomXmlParts()->Item(0).Get(), first.Get());
    EXPECT_EQ(copy->CustomXmlParts()->Item(0)->Id(), u"{A}");
    EXPECT_EQ(copy->PackageCustomParts()->Count(), 1);
    copy->CustomXmlParts()->Clear();
    EXPECT_EQ(doc->CustomXmlParts()->Count(), 2);
    EXPECT_THROW(doc->SetCustomXmlParts(nullptr), ArgumentNullException);
    EXPECT_THROW(doc->SetPackageCustomParts(nullptr), ArgumentNullException);
}

}  // namespace
}  // namespace Quiren::Tarnel::Markup
