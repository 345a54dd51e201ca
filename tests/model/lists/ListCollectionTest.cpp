#include "model/lists/ListCollection.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/core/Exceptions.h"
#include "model/document/Document.h"
#include "model/formatting/TabStop.h"
#include "model/formatting/TabStopCollection.h"
#include "model/styles/Style.h"
#include "model/styles/StyleCollection.h"

namespace Quiren::Tarnel::Lists {
namespace {

std::vector<int32_t> Ids(const ListCollection& lists) {
    std::vector<int32_t> ids;
    for (const Ref<List>& list : lists)
        ids.push_back(list->ListId());
    return ids;
}

TEST(ListCollectionTest, FetchAlwaysFindsAList) {
    auto doc = MakeRef<Document>();
    ListCollection* lists = doc->Lists();
    List* made = lists->FetchListByListId(4);
    ASSERT_EQ(lists->Count(), 1);
    EXPECT_EQ(lists->ListDefCount(), 1);
    EXPECT_EQ(made->ListDef()->ListType(), ListType::HybridMultiLevel);

    auto doc2 = MakeRef<Document>();
    ListCollection* three = doc2->Lists();
    for (int32_t id = 1; id <= 3; ++id)
        three->AddList(MakeRef<List>(doc2.Get(), id));
    EXPECT_EQ(three->FetchListByListId(7), three->Item(2));
    EXPECT_EQ(three->FetchListByListId(0), three->Item(0));
    EXPECT_EQ(three->FetchListByListId(INT32_MIN), three->Item(0));
    EXPECT_EQ(three->GetListByListId(7), nullptr);
}

TEST(ListCollectionTest, IdsCountOnFromTheHighestAndDuplicatesAreNotAdded) {
    auto doc = MakeRef<Document>();
    ListCollection* lists = doc->Lists();
    lists->AddList(MakeRef<List>(doc.Get(), 5));
    lists->AddList(MakeRef<List>(doc.Get(), 9));
    lists->AddList(MakeRef<List>(doc.Get(), 9));
    EXPECT_EQ(lists->Count(), 2);
    EXPECT_EQ(lists->GetNextAvailableListId(), 10);
    EXPECT_EQ(lists->GetNextAvailableListId(), 11);
    int32_t draws[] = {0, 3, 3, 42};
    int32_t next = 0;
    lists->AddEmptyListDef(ListType::MultiLevel, 3);
    EXPECT_EQ(lists->MakeUniqueListDefId([&] { return draws[next++]; }), 42);
}

TEST(ListCollectionTest, RenumberingAndRemoval) {
    auto doc = MakeRef<Document>();
    ListCollection* lists = doc->Lists();
    for (int32_t id : {5, 9, 3})
        lists->AddList(MakeRef<List>(doc.Get(), id));
    EXPECT_EQ(lists->GetTranslatedListId(9), 2);
    EXPECT_EQ(lists->GetTranslatedListId(77), 77);
    lists->RemoveTranslation();
    EXPECT_EQ(Ids(*lists), (std::vector<int32_t>{1, 2, 3}));

    lists->RemoveCore(2);
    EXPECT_EQ(Ids(*lists), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(lists->GetListByListId(3), lists->Item(1));
    try {
        lists->RemoveCore(2);
        FAIL();
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), String(u"listId"));
    }
    EXPECT_EQ(lists->Count(), 2);
}

TEST(ListCollectionTest, AddCopyMakesAFreshEqualList) {
    auto doc = MakeRef<Document>();
    ListCollection* lists = doc->Lists();
    List* source = lists->Add(ListTemplate::NumberDefault);
    List* copy = lists->AddCopy(source);
    EXPECT_NE(copy->ListId(), source->ListId());
    EXPECT_NE(copy->ListDefId(), source->ListDefId());
    EXPECT_TRUE(copy->Equals(source));
    EXPECT_EQ(copy->ListDef()->ListStyleIstd(), ListDef::kNoListIstd);
    EXPECT_THROW(lists->AddCopy(nullptr), ArgumentNullException);
}

// A list style whose list is `list`.
Style* AddListStyle(Document& doc, int32_t istd, const String& name, List* list) {
    Ref<Style> style = Style::Create(StyleType::List, istd, Style::kUserDefined, name);
    style->ParaPr()->SetListId(list->ListId());
    doc.Styles()->Add(style);
    return style.Get();
}

TEST(ListCollectionTest, MutualListStyleReferencesAreBroken) {
    auto doc = MakeRef<Document>();
    ListCollection* lists = doc->Lists();
    List* first = lists->AddEmpty(ListType::MultiLevel);
    List* listB = lists->AddEmpty(ListType::MultiLevel);
    List* listC = lists->AddEmpty(ListType::MultiLevel);
    List* after = lists->AddEmpty(ListType::MultiLevel);
    Style* styleB = AddListStyle(*doc, 20, u"SB", listB);
    Style* styleC = AddListStyle(*doc, 21, u"SC", listC);
    listB->ListDef()->SetListStyleIstd(styleC->Istd());
    listC->ListDef()->SetListStyleIstd(styleB->Istd());
    first->ListDef()->SetListStyleIstd(styleB->Istd());
    after->ListDef()->SetListStyleIstd(styleC->Istd());
    listB->ListDef()->Levels()->Item(0)->SetStartAt(9);
    ASSERT_TRUE(listB->IsListStyleReference());
    EXPECT_TRUE(styleB->Equals(styleC));  // the comparison ends although the styles refer in a cycle

    lists->FixUpListsWithCircularReferences();
    for (List* list : {listB, listC}) {
        EXPECT_EQ(list->ListDef()->ListStyleIstd(), 12);
        EXPECT_EQ(list->ListDef()->Levels()->Count(), 9);
        EXPECT_EQ(list->ListDef()->Levels()->Item(0)->StartAt(), 1);
    }
    EXPECT_FALSE(styleB->ParaPr()->ContainsKey(ParaPr::kListId));
    EXPECT_FALSE(styleC->ParaPr()->ContainsKey(ParaPr::kListId));
    // A definition that refers into the cycle keeps its link when it comes first, not after.
    EXPECT_EQ(first->ListDef()->ListStyleIstd(), styleB->Istd());
    EXPECT_EQ(after->ListDef()->ListStyleIstd(), 12);
}

TEST(ListCollectionTest, AddingAListStyleMakesAReference) {
    auto doc = MakeRef<Document>();
    ListCollection* lists = doc->Lists();
    List* own = lists->Add(ListTemplate::BulletDefault);
    Style* style = AddListStyle(*doc, 20, u"Bullets", own);
    own->ListDef()->SetListStyleIstd(style->Istd());
    ASSERT_TRUE(own->IsListStyleDefinition());
    List* reference = lists->Add(style);
    EXPECT_TRUE(reference->IsListStyleReference());
    EXPECT_EQ(reference->Style(), style);
    Ref<Style> paragraphStyle = Style::Create(StyleType::Paragraph, 22, Style::kUserDefined, u"P");
    doc->Styles()->Add(paragraphStyle);
    EXPECT_THROW(lists->Add(paragraphStyle.Get()), ArgumentException);
    EXPECT_THROW(lists->Add(static_cast<Style*>(nullptr)), ArgumentNullException);

    lists->ClearListStyleReferencesLevels();
    EXPECT_EQ(reference->ListDef()->Levels()->Count(), 0);
    EXPECT_EQ(reference->ListLevels(), own->ListDef()->Levels());
}

// A list a caller keeps outlives its document with the definition of its id.
TEST(ListCollectionTest, AListKeptAfterItsDocumentKeepsItsDefinition) {
    Ref<List> kept;
    Ref<ListDef> definition;
    {
        auto doc = MakeRef<Document>();
        ListCollection* lists = doc->Lists();
        lists->AddEmptyListDef(ListType::MultiLevel, 7);
        definition = Ref<ListDef>(lists->AddEmptyListDef(ListType::SingleLevel, 8));
        kept = MakeRef<List>(doc.Get(), 3);
        kept->SetListDefId(8);
        lists->AddList(kept);
    }
    EXPECT_EQ(kept->Document(), nullptr);
    EXPECT_EQ(kept->ListDef(), definition.Get());
}

// After a load every list style names an existing list.
TEST(ListCollectionTest, ListStylesArePointedAtExistingLists) {
    auto doc = MakeRef<Document>();
    ListCollection* lists = doc->Lists();
    // A style that names a missing list takes the first list that uses it.
    List* user = lists->AddEmpty(ListType::MultiLevel);
    List* secondUser = lists->AddEmpty(ListType::MultiLevel);
    Ref<Style> orphan = Style::Create(StyleType::List, 20, Style::kUserDefined, u"Orphan");
    orphan->ParaPr()->SetListId(99);
    doc->Styles()->Add(orphan);
    user->ListDef()->SetListStyleIstd(20);
    secondUser->ListDef()->SetListStyleIstd(20);
    // A style with its own list stays; one whose list does not link back unlinks its users.
    List* own = lists->AddEmpty(ListType::MultiLevel);
    List* reference = lists->AddEmpty(ListType::MultiLevel);
    Style* linked = AddListStyle(*doc, 21, u"Linked", own);
    own->ListDef()->SetListStyleIstd(21);
    reference->ListDef()->SetListStyleIstd(21);
    List* plain = lists->AddEmpty(ListType::MultiLevel);
    List* unlinkedUser = lists->AddEmpty(ListType::MultiLevel);
    AddListStyle(*doc, 22, u"Loose", plain);
    unlinkedUser->ListDef()->SetListStyleIstd(22);
    // Two styles naming each other's lists: the walk ends.
    List* cycleA = lists->AddEmpty(ListType::MultiLevel);
    List* cycleB = lists->AddEmpty(ListType::MultiLevel);
    AddListStyle(*doc, 23, u"CycleA", cycleB);
    AddListStyle(*doc, 24, u"CycleB", cycleA);
    cycleA->ListDef()->SetListStyleIstd(23);
    cycleB->ListDef()->SetListStyleIstd(24);

    lists->EnsureListStylesPointToExistingLists();
    EXPECT_EQ(orphan->ParaPr()->ListId(), user->ListId());
    EXPECT_EQ(secondUser->ListDef()->ListStyleIstd(), 20);
    EXPECT_EQ(linked->ParaPr()->ListId(), own->ListId());
    EXPECT_EQ(reference->ListDef()->ListStyleIstd(), 21);
    EXPECT_EQ(unlinkedUser->ListDef()->ListStyleIstd(), ListDef::kNoListIstd);
    EXPECT_EQ(cycleA->ListDef()->ListStyleIstd(), 23);
    EXPECT_EQ(cycleB->ListDef()->ListStyleIstd(), 24);
}

TEST(ListCollectionTest, ExplicitNoListZeroesIndentsAndClearsListTabs) {
    auto doc = MakeRef<Document>();
    Ref<ParaPr> source = ParaPr::Create();
    source->SetListId(0);
    Ref<ParaPr> target = ParaPr::Create();
    target->SetLeftIndent(720);
    target->SetFirstLineIndent(-360);
    auto tabs = MakeRef<TabStopCollection>();
    tabs->Add(TabStop::FromTwips(720, TabAlignment::List, TabLeader::None));
    tabs->Add(TabStop::FromTwips(2000, TabAlignment::Left, TabLeader::None));
    target->SetTabStops(tabs);
    doc->Lists()->ExpandDirectList(*source, *target);
    EXPECT_EQ(target->LeftIndent(), 0);
    EXPECT_EQ(target->FirstLineIndent(), 0);
    ASSERT_EQ(target->TabStops()->Count(), 2);
    EXPECT_EQ(target->TabStops()->Item(0)->Alignment(), TabAlignment::Clear);

    Ref<ParaPr> listed = ParaPr::Create();
    List* list = doc->Lists()->Add(ListTemplate::NumberDefault);
    listed->SetListId(list->ListId());
    listed->SetAttr(ParaPr::kListLevel, AttrValue::FromInt32(1));
    Ref<ParaPr> flat = ParaPr::Create();
    doc->Lists()->ExpandDirectList(*listed, *flat);
    EXPECT_EQ(flat->LeftIndent(), 1440);
    EXPECT_EQ(flat->FirstLineIndent(), -360);
}

TEST(ListCollectionTest, StyleAnswersFromItsListLevel) {
    auto doc = MakeRef<Document>();
    List* list = doc->Lists()->Add(ListTemplate::NumberDefault);
    Ref<Style> style = Style::Create(StyleType::Paragraph, 20, Style::kUserDefined, u"Numbered");
    style->ParaPr()->SetListId(list->ListId());
    style->ParaPr()->SetAttr(ParaPr::kListLevel, AttrValue::FromInt32(2));
    doc->Styles()->Add(style);
    EXPECT_EQ(style->GetParaAttr(ParaPr::kLeftIndent, RevisionsView::Original).AsInt32(), 2160);
    EXPECT_EQ(style->GetParaAttr(ParaPr::kFirstLineIndent, RevisionsView::Original).AsInt32(), -180);

    Ref<Style> other = Style::Create(StyleType::Paragraph, 21, Style::kUserDefined, u"Other");
    other->ParaPr()->SetListId(doc->Lists()->AddCopy(list)->ListId());
    other->ParaPr()->SetAttr(ParaPr::kListLevel, AttrValue::FromInt32(2));
    doc->Styles()->Add(other);
    EXPECT_TRUE(style->ListsEqual(*other));
    doc->Lists()
        ->GetListByListId(other->ParaPr()->ListId())
        ->ListLevels()
        ->Item(0)
        ->SetAlignment(ListLevelAlignment::Center);
    EXPECT_FALSE(style->ListsEqual(*other));
}

TEST(ListCollectionTest, DocumentCopiesKeepTheirListsAndIds) {
    auto doc = MakeRef<Document>();
    List* list = doc->Lists()->Add(ListTemplate::OutlineLegal);
    list->ListLevels()->Item(1)->SetStartAt(4);
    Ref<Node> copyNode = doc->Clone(true, nullptr);
    auto* copy = static_cast<Document*>(copyNode.Get());
    ASSERT_EQ(copy->Lists()->Count(), 1);
    List* copied = copy->Lists()->Item(0);
    EXPECT_EQ(copied->ListId(), list->ListId());
    EXPECT_EQ(copied->Document(), copy);
    EXPECT_EQ(copied->ListLevels()->Item(1)->StartAt(), 4);
    EXPECT_NE(copied->ListLevels()->Item(1), list->ListLevels()->Item(1));
    EXPECT_EQ(copy->Lists()->GetNextAvailableListId(), doc->Lists()->GetNextAvailableListId());
}

}  // namespace
}  // namespace Quiren::Tarnel::Lists
