#include "model/formatting/InternPool.h"

#include "model/formatting/FormatRevision.h"

#include <gtest/gtest.h>

#include "model/document/Document.h"
#include "model/formatting/InternPoolItem.h"
#include "model/formatting/TestAttrs.h"
#include "model/formatting/interning/InternManager.h"
#include "model/lists/ListCollection.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"
#include "model/nodes/Section.h"
#include "model/styles/StyleCollection.h"

namespace Quiren::Tarnel {
namespace {

using namespace Testing;
using State = AttrCollection::State;

Ref<TestPr> Make(int32_t value, int32_t shade) {
    auto pr = TestPr::Create();
    pr->SetAttr(3, Int(value));
    pr->SetAttr(TestPr::kShade, Shade(shade));
    return pr;
}

TEST(InternPoolTest, PoolingIsInvisibleAndAWriteReleasesOnlyItsCollection) {
    InternPool pool;
    auto first = Make(1, 9);
    auto second = Make(1, 9);
    auto third = Make(1, 9);
    for (TestPr* pr : {first.Get(), second.Get(), third.Get()})
        pool.Add(*pr);
    EXPECT_EQ(first->InternState(), State::Pooled);
    EXPECT_EQ(second->InternState(), State::Interned);
    EXPECT_EQ(pool.SizeForTesting(), 1u);
    EXPECT_EQ(second->Count(), 2);
    EXPECT_EQ(second->GetDirectAttr(3).AsInt32(), 1);
    EXPECT_EQ(second->GetKeys()[1], TestPr::kShade);
    EXPECT_TRUE(second->Equals(first.Get()));

    second->SetAttr(3, Int(2));
    EXPECT_EQ(second->InternState(), State::NotInterned);
    EXPECT_EQ(second->GetDirectAttr(3).AsInt32(), 2);
    EXPECT_EQ(ShadeOf(second->GetDirectAttr(TestPr::kShade)), 9);
    EXPECT_EQ(first->GetDirectAttr(3).AsInt32(), 1);
    EXPECT_EQ(third->GetDirectAttr(3).AsInt32(), 1);
    EXPECT_EQ(third->InternState(), State::Interned);
}

TEST(InternPoolTest, ChangingTheRepresentativesValueInPlaceMovesTheEntry) {
    InternPool pool;
    auto first = Make(1, 9);
    auto second = Make(1, 9);
    pool.Add(*first);
    pool.Add(*second);
    first->GetDirectAttr(TestPr::kShade).As<TestShade>()->SetColor(4);
    EXPECT_EQ(first->InternState(), State::NotInterned);
    EXPECT_EQ(ShadeOf(first->GetDirectAttr(TestPr::kShade)), 4);
    EXPECT_EQ(ShadeOf(second->GetDirectAttr(TestPr::kShade)), 9);
    EXPECT_EQ(second->InternState(), State::Interned);
    EXPECT_NE(second->PoolItem()->Item(), first.Get());
}

TEST(InternPoolTest, UnpoolableCollectionsAreLeftAlone) {
    InternPool pool;
    auto inherited = TestPr::Create();
    inherited->SetAttr(TestPr::kShade, Shade(1, true));
    auto empty = TestPr::Create();
    auto foreign = TestPr::Create();
    foreign->SetAttr(WordAttrCollection::kFormatRevisionKey,
                     AttrValue::FromObject(MakeRef<FormatRevision>(TestPr::Create(), String(u"a"))));
    for (TestPr* pr : {inherited.Get(), empty.Get(), foreign.Get()}) {
        pool.Add(*pr);
        EXPECT_EQ(pr->InternState(), State::NotInterned);
    }
}

TEST(InternPoolTest, ReleasingEveryCollectionRestoresTheEntries) {
    std::vector<Ref<TestPr>> all;
    {
        InternPool pool;
        for (int i = 0; i < 6; ++i) {
            all.push_back(Make(i % 2, 5));
            pool.Add(*all.back());
        }
        for (auto& pr : all)
            InternPool::Remove(*pr);
    }
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i]->InternState(), State::NotInterned);
        EXPECT_EQ(all[i]->GetDirectAttr(3).AsInt32(), static_cast<int32_t>(i % 2));
        EXPECT_EQ(ShadeOf(all[i]->GetDirectAttr(TestPr::kShade)), 5);
    }
}

TEST(InternPoolTest, SharersOutliveTheirPool) {
    auto first = Make(1, 9);
    auto second = Make(1, 9);
    {
        InternPool pool;
        pool.Add(*first);
        pool.Add(*second);
    }
    EXPECT_EQ(first->InternState(), State::NotInterned);
    first->SetAttr(3, Int(5));
    EXPECT_EQ(second->GetDirectAttr(3).AsInt32(), 1);
    second->SetAttr(5, Int(1));
    EXPECT_EQ(second->InternState(), State::NotInterned);
    EXPECT_EQ(second->Count(), 3);
}

TEST(InternPoolTest, ManagerOfADocument) {
    auto doc = MakeRef<Document>();
    InternManager::Remove(*doc);  // never pooled: nothing
    InternManager::Add(*doc);
    ASSERT_NE(doc->InternManager(), nullptr);
    auto* manager = static_cast<InternManager*>(doc->InternManager());
    auto a = Make(1, 1);
    auto b = Make(1, 1);
    manager->Process(*a);
    manager->Process(*b);
    EXPECT_EQ(b->InternState(), State::Interned);
    InternManager::Remove(*doc);
    EXPECT_EQ(doc->InternManager(), nullptr);
}

TEST(InternPoolTest, ManagerPoolsParagraphsRunsAndStyles) {
    auto doc = MakeRef<Document>();
    Paragraph* first = doc->FirstSection()->GetParagraph(0, true);
    auto second = MakeRef<Paragraph>(doc.Get());
    first->ParentNode()->AppendChildForLoad(second);
    for (Paragraph* p : {first, second.Get()}) {
        p->ParaPr()->SetLeftIndent(720);
        auto run = MakeRef<Tarnel::Run>(doc.Get(), String(u"x"));
        run->RunPr()->SetSize(30);
        p->AppendChildForLoad(run);
    }
    doc->Styles()->GetByIstd(0, false)->RunPr()->SetSize(30);
    InternManager::Add(*doc);
    EXPECT_NE(first->ParaPr()->InternState(), State::NotInterned);
    EXPECT_EQ(second->ParaPr()->InternState(), State::Interned);
    EXPECT_EQ(second->GetRun(0, false)->RunPr()->InternState(), State::Interned);
    EXPECT_EQ(second->ParaPr()->LeftIndent(), 720);
    InternManager::Remove(*doc);
    EXPECT_EQ(second->ParaPr()->InternState(), State::NotInterned);
    EXPECT_EQ(second->GetRun(0, false)->RunPr()->Size(), 30);
}

TEST(InternPoolTest, ManagerPoolsListLevels) {
    auto doc = MakeRef<Document>();
    Lists::List* first = doc->Lists()->Add(Lists::ListTemplate::NumberDefault);
    Lists::List* second = doc->Lists()->Add(Lists::ListTemplate::NumberDefault);
    first->ListLevels()->Item(0)->RunPr()->SetSize(30);
    second->ListLevels()->Item(0)->RunPr()->SetSize(30);
    InternManager::Add(*doc);
    EXPECT_EQ(first->ListLevels()->Item(0)->RunPr()->InternState(), State::Pooled);
    EXPECT_EQ(second->ListLevels()->Item(0)->RunPr()->InternState(), State::Interned);
    EXPECT_EQ(second->ListLevels()->Item(3)->ParaPr()->InternState(), State::Interned);
    InternManager::Remove(*doc);
    EXPECT_EQ(second->ListLevels()->Item(0)->RunPr()->InternState(), State::NotInterned);
    EXPECT_EQ(second->ListLevels()->Item(0)->RunPr()->Size(), 30);
}

TEST(InternPoolTest, StylesWithEqualFormattingShareOneEntry) {
    auto doc = MakeRef<Document>();
    StyleCollection* styles = doc->Styles();
    Style* first = styles->Add(StyleType::Paragraph, u"First");
    Style* second = styles->Add(StyleType::Character, u"Second");
    for (Style* style : {first, second})
        style->RunPr()->SetSize(44);
    first->ParaPr()->SetLeftIndent(360);
    InternManager::Add(*doc);
    EXPECT_EQ(first->RunPr()->InternState(), State::Pooled);
    EXPECT_EQ(second->RunPr()->InternState(), State::Interned);
    EXPECT_EQ(second->RunPr()->PoolItem(), first->RunPr()->PoolItem());
    EXPECT_EQ(second->RunPr()->Size(), 44);
    EXPECT_EQ(first->ParaPr()->InternState(), State::Pooled);
    InternManager::Remove(*doc);
    EXPECT_EQ(second->RunPr()->InternState(), State::NotInterned);
    EXPECT_EQ(second->RunPr()->Size(), 44);
}

}  // namespace
}  // namespace Quiren::Tarnel
