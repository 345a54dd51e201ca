#include "model/styles/LatentStyles.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel {
namespace {

using Sti = StyleIdentifier;

Ref<LatentStyles> Filled(void (LatentStyles::*init)()) {
    auto table = MakeRef<LatentStyles>();
    ((*table).*init)();
    return table;
}

TEST(LatentStylesTest, KnownSetsHaveTheirSizesAndAreRecognised) {
    struct Case {
        const char* name;
        void (LatentStyles::*init)();
        bool (LatentStyles::*is)() const;
        int32_t count;
    };
    const Case cases[] = {
        {"2003", &LatentStyles::InitToWord2003Default, &LatentStyles::IsWord2003Default, 126},
        {"2007", &LatentStyles::InitToWord2007Default, &LatentStyles::IsWord2007Default, 137},
        {"2013", &LatentStyles::InitToWord2013Default, &LatentStyles::IsWord2013Default, 241},
        {"2019", &LatentStyles::InitToWord2019Default, &LatentStyles::IsWord2019Default, 267},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto table = Filled(c.init);
        EXPECT_EQ(table->Count(), c.count);
        EXPECT_TRUE(((*table).*(c.is))());
        EXPECT_FALSE(table->IsCustomized());
        for (const Case& other : cases) {
            if (&other == &c)
                continue;
            EXPECT_FALSE(((*table).*(other.is))()) << other.name;
        }
    }
}

TEST(LatentStylesTest, SetsCarryTheirEntries) {
    auto t2007 = Filled(&LatentStyles::InitToWord2007Default);
    LatentStyle* heading2 = t2007->Item(Sti::Heading2);
    ASSERT_NE(heading2, nullptr);
    EXPECT_EQ(heading2->UIPriority(), 9);
    EXPECT_TRUE(heading2->QuickStyle() && heading2->SemiHidden() && heading2->UnhideWhenUsed());
    EXPECT_FALSE(heading2->Locked());
    EXPECT_EQ(t2007->Item(Sti::TableGrid)->UIPriority(), 59);
    EXPECT_EQ(t2007->Item(Sti::ColorfulGridAccent6)->UIPriority(), 73);
    EXPECT_EQ(t2007->Item(Sti::Toc9)->UIPriority(), 39);
    EXPECT_EQ(t2007->Item(Sti::TocHeading)->UIPriority(), 39);
    EXPECT_EQ(t2007->Item(Sti::Heading1)->Equals(t2007->Item(0)), false);
    EXPECT_EQ(t2007->Item(Sti::Hyperlink), nullptr);

    auto t2013 = Filled(&LatentStyles::InitToWord2013Default);
    EXPECT_EQ(t2013->Item(240)->UIPriority(), 52);
    EXPECT_EQ(t2013->Item(143)->UIPriority(), 46);
    EXPECT_EQ(t2013->Item(142)->UIPriority(), 40);

    auto t2019 = Filled(&LatentStyles::InitToWord2019Default);
    EXPECT_EQ(t2019->Item(Sti::Caption)->UIPriority(), 0);
    EXPECT_TRUE(t2019->Item(Sti::Caption)->SemiHidden());
    EXPECT_FALSE(t2019->Item(Sti::Index1)->SemiHidden());
}

TEST(LatentStylesTest, CustomizedUnlessEqualToAKnownSet) {
    auto table = MakeRef<LatentStyles>();
    EXPECT_TRUE(table->IsCustomized());

    table->InitToWord2007Default();
    table->SetKnownStylesCount(5);
    table->SetDefaultUIPriority(1);
    EXPECT_FALSE(table->IsCustomized());
    table->Item(Sti::Title)->SetQuickStyle(false);
    EXPECT_TRUE(table->IsCustomized());

    // Other identifiers with the same values in the same order still count as the set.
    auto shifted = MakeRef<LatentStyles>();
    auto known = Filled(&LatentStyles::InitToWord2007Default);
    for (int32_t i = 0; i < known->Count(); ++i) {
        LatentStyle* s = known->Item(i);
        shifted->Add(MakeRef<LatentStyle>(static_cast<Sti>(1000 + i), s->Locked(), s->QuickStyle(),
                                          s->SemiHidden(), s->UIPriority(), s->UnhideWhenUsed()));
    }
    EXPECT_TRUE(shifted->IsWord2007Default());
}

TEST(LatentStylesTest, AddReplacesAndInit2003ResetsOnlyItsSettings) {
    auto table = MakeRef<LatentStyles>();
    table->AddDefault(Sti::Quote, 29, false, false, true);
    table->AddDefault(Sti::Quote, 5, true, true, false);
    EXPECT_EQ(table->Count(), 1);
    EXPECT_EQ(table->Item(Sti::Quote)->UIPriority(), 5);

    table->SetDefaultLockedState(true);
    table->SetDefaultQuickFormat(true);
    table->SetKnownStylesCount(300);
    table->InitToWord2003Default();
    EXPECT_EQ(table->DefaultUIPriority(), 0);
    EXPECT_FALSE(table->DefaultSemiHidden());
    EXPECT_FALSE(table->DefaultUnhideWhenUsed());
    EXPECT_TRUE(table->DefaultLockedState());
    EXPECT_TRUE(table->DefaultQuickFormat());
    EXPECT_EQ(table->KnownStylesCount(), 300);
    EXPECT_EQ(table->Item(Sti::Quote)->UIPriority(), 29);
}

TEST(LatentStylesTest, EntriesRefuseUserAndCompareWithoutIdentifier) {
    EXPECT_THROW(LatentStyle(Sti::User, false, false, false, 0, false), ArgumentOutOfRangeException);
    try {
        LatentStyle(Sti::User, false, false, false, 0, false);
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), String(u"styleIdentifier"));
    }
    LatentStyle nil(Sti::Nil, false, true, false, 7, false);
    LatentStyle other(Sti::Title, false, true, false, 7, false);
    EXPECT_TRUE(nil.Equals(&other));
    EXPECT_EQ(nil.GetHashCode(), other.GetHashCode());
    other.SetSemiHidden(true);
    EXPECT_FALSE(nil.Equals(&other));

    LatentStyles defaults;
    EXPECT_TRUE(defaults.EqualsDefault(LatentStyle(Sti::Title, false, false, true, 99, true)));
    EXPECT_FALSE(defaults.EqualsDefault(LatentStyle(Sti::Title, true, false, true, 99, true)));
}

TEST(LatentStylesTest, CloneCopiesSettingsAndEntries) {
    auto table = Filled(&LatentStyles::InitToWord2003Default);
    auto copy = table->Clone();
    EXPECT_TRUE(copy->Equals(table.Get()));
    EXPECT_EQ(copy->DefaultUIPriority(), 0);
    EXPECT_NE(copy->Item(Sti::Title), table->Item(Sti::Title));
    copy->Item(Sti::Title)->SetQuickStyle(false);
    EXPECT_TRUE(table->IsWord2003Default());
    EXPECT_FALSE(copy->Equals(table.Get()));
}

}  // namespace
}  // namespace Quiren::Tarnel
