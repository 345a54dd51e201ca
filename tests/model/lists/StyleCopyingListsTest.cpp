// Lists travelling with styles copied or imported between documents.
#include <gtest/gtest.h>

#include <vector>

#include "base/core/Format.h"
#include "model/document/Document.h"
#include "model/editing/ImportContext.h"
#include "model/formatting/ParaPr.h"
#include "model/lists/ListCollection.h"
#include "model/styles/StyleCollection.h"

namespace Quiren::Tarnel::Lists {
namespace {

int32_t ListIdOf(const Style* style) {
    AttrValue value = style->ParaPr()->GetDirectAttr(ParaPr::kListId);
    return value.IsNull() ? 0 : value.AsInt32();
}

// A paragraph style "Numbered" in a numbered list whose first level links back to it; the
// document holds another list first, so the list ids of the two documents differ.
Style* AddNumberedStyle(Document& doc) {
    (void)doc.Lists()->Add(ListTemplate::BulletDefault);
    List* list = doc.Lists()->Add(ListTemplate::NumberDefault);
    Style* style = doc.Styles()->Add(StyleType::Paragraph, u"Numbered");
    style->ParaPr()->SetListId(list->ListId());
    list->ListDef()->Levels()->Item(0)->SetParaStyleIstd(style->Istd());
    return style;
}

// The copy names a list of its own document, of the source list's form, whose first level links
// to the copy; the level's indents come from the list, not from the copy itself.
void ExpectCopiedList(Document& target, const Style* source, const Style* copy) {
    List* list = target.Lists()->GetListByListId(ListIdOf(copy));
    ASSERT_NE(list, nullptr);
    List* srcList = source->Collection()->Document()->Lists()->GetListByListId(ListIdOf(source));
    EXPECT_NE(list, srcList);
    EXPECT_EQ(list->ListDef()->Levels()->Item(0)->ParaPr()->LeftIndent(),
              srcList->ListDef()->Levels()->Item(0)->ParaPr()->LeftIndent());
    EXPECT_EQ(list->ListDef()->Levels()->Item(0)->ParaStyleIstd(), copy->Istd());
    EXPECT_FALSE(copy->ParaPr()->ContainsKey(ParaPr::kLeftIndent));
    EXPECT_EQ(copy->GetParaAttr(ParaPr::kLeftIndent, RevisionsView::Original).AsInt32(),
              source->GetParaAttr(ParaPr::kLeftIndent, RevisionsView::Original).AsInt32());
}

TEST(StyleCopyingListsTest, AddCopyBringsTheStylesList) {
    auto source = MakeRef<Document>();
    auto target = MakeRef<Document>();
    Style* numbered = AddNumberedStyle(*source);
    (void)target->Lists()->Add(ListTemplate::BulletDefault);
    (void)target->Lists()->Add(ListTemplate::BulletDefault);
    (void)target->Lists()->Add(ListTemplate::BulletDefault);
    Style* copy = target->Styles()->AddCopy(numbered);
    EXPECT_EQ(target->Lists()->Count(), 4);
    EXPECT_EQ(ListIdOf(copy), 4);
    ExpectCopiedList(*target, numbered, copy);
    // A copy is never bound to a list style.
    EXPECT_FALSE(target->Lists()->GetListByListId(4)->IsListStyleReference());
}

TEST(StyleCopyingListsTest, ImportKeepingSourceFormattingImportsTheListOnce) {
    auto source = MakeRef<Document>();
    auto target = MakeRef<Document>();
    Style* numbered = AddNumberedStyle(*source);
    Style* listStyle = source->Styles()->Add(StyleType::List, u"Outline X");
    (void)target->Lists()->Add(ListTemplate::BulletDefault);
    ImportContext context(source.Get(), target.Get(), ImportFormatMode::KeepSourceFormatting);
    Style* copy = target->Styles()->ImportStyle(context, numbered);
    ExpectCopiedList(*target, numbered, copy);
    EXPECT_EQ(context.ImportedListIds().at(ListIdOf(numbered)), ListIdOf(copy));
    Style* again = target->Styles()->ImportStyle(context, numbered);
    EXPECT_EQ(ListIdOf(again), ListIdOf(copy));

    Style* listCopy = target->Styles()->ImportStyle(context, listStyle);
    ASSERT_NE(listCopy->List(), nullptr);
    EXPECT_NE(listCopy->List(), listStyle->List());
    EXPECT_EQ(listCopy->List()->ListDef()->ListStyleIstd(), listCopy->Istd());
    EXPECT_TRUE(listCopy->List()->IsListStyleDefinition());
}

TEST(StyleCopyingListsTest, ALongChainOfStylesAndListsEndsTheImport) {
    // Each style's list links its first level to the next style, so every imported list imports
    // the next style and its list in turn.
    auto source = MakeRef<Document>();
    auto target = MakeRef<Document>();
    constexpr int32_t kChain = 300;
    std::vector<Style*> chain;
    for (int32_t i = 0; i < kChain; ++i) {
        Style* style = source->Styles()->Add(StyleType::Paragraph, Format(u"Chained {0}", i));
        style->ParaPr()->SetListId(source->Lists()->Add(ListTemplate::NumberDefault)->ListId());
        chain.push_back(style);
    }
    for (int32_t i = 0; i + 1 < kChain; ++i)
        chain[i]->GetListInternal()->ListDef()->Levels()->Item(0)->SetParaStyleIstd(chain[i + 1]->Istd());
    ImportContext context(source.Get(), target.Get(), ImportFormatMode::KeepSourceFormatting);
    Style* copy = target->Styles()->ImportStyle(context, chain[0]);
    EXPECT_NE(target->Lists()->GetListByListId(ListIdOf(copy)), nullptr);
    EXPECT_EQ(target->Styles()->GetByName(Format(u"Chained {0}", kChain - 1)), nullptr);
}

TEST(StyleCopyingListsTest, ATemplateCopyBringsListStylesAndLinkedStyles) {
    auto templateDoc = MakeRef<Document>();
    auto target = MakeRef<Document>();
    (void)AddNumberedStyle(*templateDoc);
    Style* listStyle = templateDoc->Styles()->Add(StyleType::List, u"Outline X");
    Style* item = templateDoc->Styles()->Add(StyleType::Paragraph, u"Outline Item");
    item->ParaPr()->SetListId(templateDoc->Lists()->Add(listStyle)->ListId());
    (void)target->Lists()->Add(ListTemplate::BulletDefault);

    target->CopyStylesFromTemplate(templateDoc.Get());
    Style* numberedCopy = target->Styles()->GetByName(u"Numbered");
    Style* listCopy = target->Styles()->GetByName(u"Outline X");
    Style* itemCopy = target->Styles()->GetByName(u"Outline Item");
    ASSERT_NE(numberedCopy, nullptr);
    ASSERT_NE(listCopy, nullptr);
    ASSERT_NE(itemCopy, nullptr);
    List* numberedList = target->Lists()->GetListByListId(ListIdOf(numberedCopy));
    ASSERT_NE(numberedList, nullptr);
    EXPECT_EQ(numberedList->ListDef()->Levels()->Item(0)->ParaStyleIstd(), numberedCopy->Istd());
    ASSERT_NE(listCopy->List(), nullptr);
    EXPECT_TRUE(listCopy->List()->IsListStyleDefinition());
    EXPECT_EQ(listCopy->List()->Style(), listCopy);
    List* itemList = target->Lists()->GetListByListId(ListIdOf(itemCopy));
    ASSERT_NE(itemList, nullptr);
    EXPECT_TRUE(itemList->IsListStyleReference());
    EXPECT_EQ(itemList->Style(), listCopy);
    // The target's own list is still there, with its own definition.
    EXPECT_NE(target->Lists()->GetListByListId(1), nullptr);
}

TEST(StyleCopyingListsTest, RefreshingFromATemplateImportsTheTemplatesList) {
    auto templateDoc = MakeRef<Document>();
    auto doc = MakeRef<Document>();
    Style* numbered = AddNumberedStyle(*templateDoc);
    Style* own = doc->Styles()->Add(StyleType::Paragraph, u"Numbered");
    (void)doc->Lists()->Add(ListTemplate::BulletDefault);
    doc->Styles()->UpdateFromTemplate(templateDoc.Get());
    List* list = doc->Lists()->GetListByListId(ListIdOf(own));
    ASSERT_NE(list, nullptr);
    List* templateList = templateDoc->Lists()->GetListByListId(ListIdOf(numbered));
    EXPECT_NE(list, doc->Lists()->GetListByListId(1));
    EXPECT_EQ(list->ListDef()->Levels()->Item(0)->ParaPr()->LeftIndent(),
              templateList->ListDef()->Levels()->Item(0)->ParaPr()->LeftIndent());
    EXPECT_EQ(list->ListDef()->Levels()->Item(0)->ParaStyleIstd(), own->Istd());
}

}  // namespace
}  // namespace Quiren::Tarnel::Lists
