#include "model/lists/List.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "model/document/Document.h"
#include "model/lists/ListCollection.h"
#include "model/revisions/records/EditSession.h"
#include "model/revisions/records/ParagraphNumberRevision.h"
#include "model/saving/OoxmlComplianceInfo.h"
#include "model/styles/Style.h"
#include "model/styles/StyleCollection.h"

namespace Quiren::Tarnel::Lists {
namespace {

ListLevelOverride* AddOverride(List& list, int32_t level, bool startAt, int32_t start, bool formatting) {
    auto o = MakeRef<ListLevelOverride>(list.Document(), level);
    o->SetIsStartAtOverride(startAt);
    o->SetStartAt(start);
    o->SetIsFormattingOverride(formatting);
    list.Overrides()->Add(o);
    return o.Get();
}

TEST(ListTest, FormattingOverrideOfASingleLevelListAppliesAtEveryLevel) {
    auto doc = MakeRef<Document>();
    ListCollection* lists = doc->Lists();
    List* single = lists->AddEmpty(ListType::SingleLevel);
    ListLevelOverride* o = AddOverride(*single, 0, false, 1, true);
    for (int32_t level : {0, 3, 8})
        EXPECT_EQ(single->GetFormattingOverride(level), o) << level;
    EXPECT_EQ(single->GetListLevelOverrideAware(5), o->ListLevel());

    List* multi = lists->AddEmpty(ListType::MultiLevel);
    ListLevelOverride* m = AddOverride(*multi, 0, false, 1, true);
    EXPECT_EQ(multi->GetFormattingOverride(0), m);
    EXPECT_EQ(multi->GetFormattingOverride(3), nullptr);
    EXPECT_EQ(multi->GetListLevelOverrideAware(3), multi->ListLevels()->Item(3));
}

TEST(ListTest, StartAtOverridesAndTheLastLevel) {
    auto doc = MakeRef<Document>();
    List* list = doc->Lists()->AddEmpty(ListType::MultiLevel);
    list->ListLevels()->Item(8)->SetStartAt(6);
    EXPECT_EQ(list->GetStartAtOverrideAware(12), 6);

    ListLevelOverride* o = AddOverride(*list, 0, true, 5, false);
    EXPECT_TRUE(list->IsStartAtOverridden(0));
    EXPECT_EQ(list->GetStartAtOverrideAware(0), 5);
    o->SetIsFormattingOverride(true);
    o->ListLevel()->SetStartAt(3);
    EXPECT_EQ(list->GetStartAtOverrideAware(0), 3);
}

TEST(ListTest, TerminalDefinitionWithoutLevelsOrNoListStyleIsItself) {
    auto doc = MakeRef<Document>();
    ASSERT_EQ(doc->Styles()->GetByIstd(ListDef::kNoListIstd, false), nullptr);
    auto empty = MakeRef<ListDef>(doc.Get());
    EXPECT_EQ(empty->GetTerminalListDef(), empty.Get());
    EXPECT_EQ(empty->GetListLevels()->Count(), 0);
}

TEST(ListTest, ListLevelOfAnOverrideIsAssignedOnce) {
    ListLevelOverride o;
    o.SetListLevel(ListLevel::Create(nullptr, 0));
    try {
        o.SetListLevel(ListLevel::Create(nullptr, 1));
        FAIL();
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), String(u"ListLevel object already assigned."));
    }
    EXPECT_EQ(o.ListLevel()->LevelNumber(), 0);
}

TEST(ListTest, ListsOverOneDefinitionAreEqualAndOverridesDecide) {
    auto doc = MakeRef<Document>();
    ListCollection* lists = doc->Lists();
    List* a = lists->AddEmpty(ListType::MultiLevel);
    List* b = lists->AddList(a->ListDef());
    EXPECT_TRUE(a->HasSameTemplate(b));
    EXPECT_TRUE(a->Equals(b));
    EXPECT_EQ(a->GetHashCode(), b->GetHashCode());
    AddOverride(*a, 1, true, 4, false);
    EXPECT_FALSE(a->Equals(b));
    AddOverride(*b, 1, true, 9, true);  // a formatting override matches whatever its start
    EXPECT_TRUE(a->Equals(b));
    EXPECT_LT(a->CompareTo(b), 0);
}

TEST(ListTest, RestartAtEachSectionNeedsTheMainDocument) {
    auto doc = MakeRef<Document>();
    List* list = doc->Lists()->AddEmpty(ListType::MultiLevel);
    list->SetIsRestartAtEachSection(true);
    EXPECT_TRUE(list->IsRestartAtEachSection());
    ASSERT_NE(doc->ComplianceInfo(), nullptr);
    EXPECT_EQ(doc->ComplianceInfo()->MsWordExtensionsVersion(), 15);
    list->SetIsRestartAtEachSection(false);
    EXPECT_FALSE(list->ListDef()->IsRestartAtEachSection());
    EXPECT_EQ(doc->ComplianceInfo()->MsWordExtensionsVersion(), 15);
}

TEST(ListTest, NumberRevisionRecordsTheLevelsDownToTheParagraph) {
    auto doc = MakeRef<Document>();
    List* list = doc->Lists()->Add(ListTemplate::NumberDefault);
    list->ListLevels()->Item(1)->SetStartAt(3);
    Revisions::EditSession session(u"Ann", Quiren::DateTime(2020, 1, 2));
    Ref<Revisions::ParagraphNumberRevision> revision = list->ListDef()->CreateNumberRevision(1, session);
    ASSERT_NE(revision, nullptr);
    EXPECT_EQ(revision->Author(), String(u"Ann"));
    EXPECT_TRUE(revision->WasNumbered());
    EXPECT_EQ(revision->NumberFormat(), String(std::u16string{1, u'.'}));
    EXPECT_EQ(revision->NumberStyles()[1], static_cast<int32_t>(NumberStyle::LowercaseLetter));
    EXPECT_EQ(revision->NumberValues()[1], 3);
    EXPECT_EQ(revision->NumberValues()[2], 0);
    EXPECT_EQ(list->ListDef()->CreateNumberRevision(9, session), nullptr);
}

TEST(ListTest, ListsAndLevelsOutliveTheirDocumentSafely) {
    Ref<List> list;
    Ref<ListLevel> level;
    {
        auto doc = MakeRef<Document>();
        List* made = doc->Lists()->Add(ListTemplate::NumberDefault);
        Ref<Style> heading = Style::Create(StyleType::Paragraph, 20, Style::kUserDefined, u"Head");
        doc->Styles()->Add(heading);
        made->ListLevels()->Item(0)->SetLinkedStyle(heading.Get());
        list = Ref<List>(made);
        level = Ref<ListLevel>(made->ListLevels()->Item(0));
    }
    EXPECT_EQ(list->Document(), nullptr);
    EXPECT_EQ(list->ListLevels()->Item(0), level.Get());
    EXPECT_EQ(level->LinkedStyle(), nullptr);
    EXPECT_FALSE(level->HasPictureBullet());
    EXPECT_EQ(list->Style(), nullptr);
    EXPECT_TRUE(list->Equals(list.Get()));
    EXPECT_THROW(list->SetIsRestartAtEachSection(true), InvalidOperationException);
    EXPECT_THROW(level->CreatePictureBullet(), InvalidOperationException);
}

}  // namespace
}  // namespace Quiren::Tarnel::Lists
