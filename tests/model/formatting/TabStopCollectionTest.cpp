#include "model/formatting/TabStopCollection.h"

#include <gtest/gtest.h>

#include <string>

#include "model/formatting/TestAttrs.h"

namespace Quiren::Tarnel {
namespace {

using Testing::ThrownBy;

// "Left@72 Clear@36": the tabs in position order, points and alignment names.
std::string Describe(const TabStopCollection& tabs) {
    std::string text;
    for (int32_t i = 0; i < tabs.Count(); ++i) {
        Ref<TabStop> tab = tabs.Item(i);
        if (!text.empty())
            text += " ";
        text += Enum::GetName(tab->Alignment()).ToUtf8() + "@" + std::to_string(tab->PositionTwips() / 20);
        if (tab->PositionTwips() % 20 != 0)
            text += "." + std::to_string(tab->PositionTwips() % 20) + "tw";
    }
    return text;
}

Ref<TabStopCollection> Tabs(std::initializer_list<std::pair<TabAlignment, double>> tabs) {
    auto collection = MakeRef<TabStopCollection>();
    for (const auto& [alignment, position] : tabs)
        collection->Add(position, alignment, TabLeader::None);
    return collection;
}

TEST(TabStopCollectionTest, PositionsRoundToTwips) {
    auto tabs = Tabs({{TabAlignment::Left, 36}});
    EXPECT_EQ(tabs->GetIndexByPosition(36.02), 0);
    EXPECT_EQ(tabs->GetIndexByPosition(36.03), -1);
    EXPECT_EQ(MakeRef<TabStop>(36.02)->Position(), 36);
    EXPECT_EQ(tabs->Item(36.02)->PositionTwips(), 720);
    EXPECT_FALSE(tabs->Item(37.0));
    // A tab at the same position replaces the one there.
    tabs->Add(36, TabAlignment::Right, TabLeader::Dots);
    EXPECT_EQ(Describe(*tabs), "Right@36");
    EXPECT_EQ(ThrownBy<ArgumentNullException>([&] { tabs->Add(nullptr); }), "Value cannot be null.|tabStop");
    EXPECT_THROW((void)tabs->Item(1), ArgumentOutOfRangeException);
    EXPECT_THROW(tabs->RemoveByIndex(1), ArgumentOutOfRangeException);
    tabs->RemoveByPosition(50);
    EXPECT_EQ(tabs->Count(), 1);
}

TEST(TabStopCollectionTest, AfterAndBeforeSkipBarTabsOnly) {
    auto tabs = Tabs({{TabAlignment::Left, 72}, {TabAlignment::Bar, 100}, {TabAlignment::Right, 144}});
    EXPECT_EQ(tabs->After(72)->Position(), 144);
    EXPECT_EQ(tabs->Before(144)->Position(), 72);
    EXPECT_FALSE(tabs->After(200));
    tabs->Add(150, TabAlignment::Clear, TabLeader::None);
    EXPECT_TRUE(tabs->After(144)->IsClear());
    Array<float> bars = tabs->GetBarTabPositions();
    ASSERT_EQ(bars.Length(), 1);
    EXPECT_EQ(bars[0], 100.0f);
}

TEST(TabStopCollectionTest, ExpandOverInheritedAndCollapseBack) {
    auto inherited = Tabs({{TabAlignment::Left, 36}, {TabAlignment::Right, 144}});
    auto own = Tabs({{TabAlignment::Clear, 36}, {TabAlignment::Left, 72}});
    AttrValue expanded = own->Expand(AttrValue::FromObject(inherited));
    auto* result = expanded.As<TabStopCollection>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(Describe(*result), "Clear@36 Left@72 Right@144");
    EXPECT_EQ(Describe(*own), "Clear@36 Left@72");
    EXPECT_EQ(Describe(*inherited), "Left@36 Right@144");
    result->RemoveClearTabStops();
    EXPECT_EQ(Describe(*result), "Left@72 Right@144");
    EXPECT_EQ(Describe(*own->Expand(AttrValue()).As<TabStopCollection>()), "Clear@36 Left@72");

    auto level = Tabs({{TabAlignment::Left, 72}, {TabAlignment::Right, 144}});
    level->Collapse(AttrValue::FromObject(inherited));
    EXPECT_EQ(Describe(*level), "Clear@36 Left@72");
    level->Collapse(AttrValue());
    EXPECT_EQ(Describe(*level), "Clear@36 Left@72");
}

TEST(TabStopCollectionTest, LegacyListTabReplacesTheInheritedOne) {
    auto inherited = Tabs({{TabAlignment::Left, 36}});
    inherited->Add(TabStop::CreateLegacyTabStop(18, 9));
    auto own = MakeRef<TabStopCollection>();
    own->Add(TabStop::CreateLegacyTabStop(27, 9));
    AttrValue expanded = own->Expand(AttrValue::FromObject(inherited));
    auto* result = expanded.As<TabStopCollection>();
    EXPECT_EQ(Describe(*result), "List@27 Left@36");
    EXPECT_EQ(result->GetLegacyTabStopIndex(), 0);
    EXPECT_EQ(result->LegacyTabStop()->LegacyListTrailingCharacter(), 9);
}

TEST(TabStopCollectionTest, NearbyClearingTabsCollapseToTheFirst) {
    auto tabs = MakeRef<TabStopCollection>();
    for (int32_t twips : {100, 110, 140})
        tabs->Add(TabStop::FromTwips(twips, TabAlignment::Clear, TabLeader::None));
    tabs->RemoveClearingWithTolerance();
    EXPECT_EQ(Describe(*tabs), "Clear@5 Clear@7");
    ASSERT_EQ(tabs->Count(), 2);
    EXPECT_EQ(tabs->GetPositionTwipsByIndex(0), 100);
    EXPECT_EQ(tabs->GetPositionTwipsByIndex(1), 140);
}

TEST(TabStopCollectionTest, EqualityAndTolerances) {
    auto a = TabStop::FromTwips(720, TabAlignment::Left, TabLeader::None);
    auto b = a->Clone();
    b->SetIsLegacyTab(true);
    EXPECT_TRUE(a->Equals(b.Get()));
    EXPECT_EQ(a->GetHashCode(), b->GetHashCode());
    b->SetToleranceTwips(5);
    EXPECT_FALSE(a->Equals(b.Get()));
    EXPECT_FALSE(a->Equals(static_cast<const TabStop*>(nullptr)));

    auto tabs = MakeRef<TabStopCollection>();
    tabs->Add(a);
    EXPECT_FALSE(tabs->HasTolerances());
    auto other = tabs->Clone();
    EXPECT_TRUE(tabs->Equals(other.Get()));
    EXPECT_EQ(tabs->GetHashCode(), other->GetHashCode());
    tabs->Add(b);
    EXPECT_TRUE(tabs->HasTolerances());
    EXPECT_FALSE(tabs->Equals(other.Get()));
    other->SetHasTolerances(true);
    EXPECT_TRUE(other->HasTolerances());
    EXPECT_FALSE(other->Equals(static_cast<const Object*>(a.Get())));
}

}  // namespace
}  // namespace Quiren::Tarnel
