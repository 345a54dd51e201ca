// The list steps of the style sheet: list styles' own lists, list formatting of paragraph styles,
// expansion through the style's list level and list links that follow renumbered styles.
#include <gtest/gtest.h>

#include "model/document/Document.h"
#include "model/lists/ListCollection.h"
#include "model/lists/ListFormat.h"
#include "model/styles/Style.h"
#include "model/styles/StyleCollection.h"

namespace Quiren::Tarnel::Lists {
namespace {

TEST(StyleListsTest, ANewListStyleOwnsANumberedList) {
    auto doc = MakeRef<Document>();
    Style* style = doc->Styles()->Add(StyleType::List, u"Outline");
    List* list = style->List();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->IsListStyleDefinition());
    EXPECT_EQ(list->Style(), style);
    EXPECT_EQ(list->ListLevels()->Item(1)->NumberStyle(), NumberStyle::LowercaseLetter);
    EXPECT_EQ(style->ListFormat(), nullptr);
    EXPECT_EQ(doc->Styles()->Add(StyleType::Character, u"C")->ListFormat(), nullptr);
}

TEST(StyleListsTest, ParagraphStylesAreNumberedThroughTheirListFormat) {
    auto doc = MakeRef<Document>();
    Style* style = doc->Styles()->Add(StyleType::Paragraph, u"Numbered");
    ListFormat* format = style->ListFormat();
    ASSERT_NE(format, nullptr);
    EXPECT_EQ(style->ListFormat(), format);
    format->ApplyNumberDefault();
    format->ListIndent();
    EXPECT_EQ(style->ParaPr()->ListLevel(), 1);
    Ref<ParaPr> expanded = style->GetExpandedParaPr(0);
    EXPECT_EQ(expanded->LeftIndent(), 1440);
    EXPECT_EQ(expanded->FirstLineIndent(), -360);
    EXPECT_EQ(expanded->ListId(), format->List()->ListId());
}

TEST(StyleListsTest, ListLinksFollowRemovedStyles) {
    auto doc = MakeRef<Document>();
    Style* heading = doc->Styles()->Add(StyleType::Paragraph, u"Head");
    Style* listStyle = doc->Styles()->Add(StyleType::List, u"Outline");
    List* own = listStyle->List();
    List* reference = doc->Lists()->Add(listStyle);
    ListLevel* level = reference->ListLevels()->Item(0);
    level->SetLinkedStyle(heading);
    EXPECT_EQ(level->ParaStyleIstd(), heading->Istd());
    doc->Styles()->Remove(u"Head");
    EXPECT_EQ(level->ParaStyleIstd(), ListLevel::kNoStyleIstd);
    doc->Styles()->Remove(u"Outline");
    EXPECT_EQ(own->ListDef()->ListStyleIstd(), ListDef::kNoListIstd);
    EXPECT_EQ(reference->ListDef()->ListStyleIstd(), ListDef::kNoListIstd);
}

}  // namespace
}  // namespace Quiren::Tarnel::Lists
