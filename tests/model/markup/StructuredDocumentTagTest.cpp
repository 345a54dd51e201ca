#include "model/markup/StructuredDocumentTag.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "model/document/Document.h"
#include "model/nodes/CustomXmlProperty.h"
#include "model/nodes/SmartTag.h"

namespace Quiren::Tarnel::Markup {
namespace {

TEST(StructuredDocumentTagTest, IdsStayUniqueInTheDocumentAndACopyGetsItsOwn) {
    auto document = MakeRef<Document>(false);
    auto first = MakeRef<StructuredDocumentTag>(document.Get(), MarkupLevel::Block);
    EXPECT_EQ(first->Id(), -1);
    EXPECT_EQ(first->GetSdtType(), SdtType::None);
    first->SetId(7);
    EXPECT_EQ(first->Id(), 7);
    auto second = MakeRef<StructuredDocumentTag>(document.Get(), MarkupLevel::Block);
    second->SetId(7);
    EXPECT_NE(second->Id(), 7);
    EXPECT_GE(second->Id(), 0);

    auto list = MakeRef<SdtComboBox>();
    first->SetControlProperties(list);
    first->ListItems()->Add(MakeRef<SdtListItem>(String(u"a"), String(u"A")));
    first->SetTag(u"t");
    EXPECT_THROW(first->SetTag(String()), ArgumentNullException);
    Ref<Node> copyNode = first->Clone(true);
    auto* copy = static_cast<StructuredDocumentTag*>(copyNode.Get());
    EXPECT_NE(copy->Id(), 7);
    EXPECT_EQ(copy->Tag(), u"t");
    EXPECT_NE(copy->ListItems(), first->ListItems());
    EXPECT_EQ(copy->ListItems()->ParentSdt(), copy);
    copy->ListItems()->Add(MakeRef<SdtListItem>(String(u"b")));
    EXPECT_EQ(first->ListItems()->Count(), 1);
    EXPECT_NE(copy->ContentsRunPr(), first->ContentsRunPr());
    EXPECT_NE(copy->XmlMapping(), first->XmlMapping());

    auto plain = MakeRef<StructuredDocumentTag>(document.Get(), MarkupLevel::Inline);
    EXPECT_THROW((void)plain->ListItems(), InvalidOperationException);
    Ref<Node> plainCopy = plain->Clone(false);
    EXPECT_EQ(static_cast<StructuredDocumentTag*>(plainCopy.Get())->Id(), -1);
}

TEST(StructuredDocumentTagTest, SmartTagPropertiesStaySortedWithUniqueNames) {
    auto document = MakeRef<Document>(false);
    auto tag = MakeRef<SmartTag>(document.Get());
    CustomXmlPropertyCollection& properties = *tag->Properties();
    properties.AddSafe(MakeRef<CustomXmlProperty>(String(u"b"), String(), String(u"1")));
    properties.AddSafe(MakeRef<CustomXmlProperty>(String(u"a"), String(), String(u"2")));
    properties.AddSafe(MakeRef<CustomXmlProperty>(String(u"b"), String(), String(u"3")));
    ASSERT_EQ(properties.Count(), 2);
    EXPECT_EQ(properties.Item(0)->Name(), u"a");
    EXPECT_EQ(properties.Item(u"b")->Value(), u"3");
    EXPECT_EQ(properties.Item(0)->Uri(), u"");
    EXPECT_THROW(properties.Add(MakeRef<CustomXmlProperty>(String(u"a"), String(), String())),
                 ArgumentException);
    EXPECT_THROW((void)MakeRef<CustomXmlProperty>(String(u""), String(), String()), ArgumentNullException);
    EXPECT_THROW((void)properties.Item(2), ArgumentOutOfRangeException);

    Ref<Node> copyNode = tag->Clone(false);
    auto* copy = static_cast<SmartTag*>(copyNode.Get());
    copy->Properties()->Remove(u"a");
    EXPECT_EQ(properties.Count(), 2);
    EXPECT_EQ(copy->Properties()->Count(), 1);
}

}  // namespace
}  // namespace Quiren::Tarnel::Markup
