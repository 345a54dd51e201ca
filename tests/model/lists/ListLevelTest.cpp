#include "model/lists/ListLevel.h"

#include <gtest/gtest.h>

#include <string>

#include "base/core/Exceptions.h"
#include "model/document/Document.h"
#include "model/formatting/TabStopCollection.h"
#include "model/lists/ListDef.h"

namespace Quiren::Tarnel::Lists {
namespace {

std::u16string Units(std::initializer_list<char16_t> units) {
    return std::u16string(units);
}

TEST(ListLevelTest, NewMultiLevelDefinitionHasNineDefaultLevels) {
    auto doc = MakeRef<Document>();
    ListDef multi(doc.Get(), 1, ListType::MultiLevel, 1);
    ASSERT_EQ(multi.Levels()->Count(), 9);
    for (int32_t k = 0; k < 9; ++k) {
        SCOPED_TRACE(k);
        ListLevel* level = multi.Levels()->Item(k);
        EXPECT_EQ(level->LevelNumber(), k);
        EXPECT_EQ(level->StartAt(), 1);
        EXPECT_EQ(level->NumberStyle(), NumberStyle::Arabic);
        EXPECT_EQ(level->Alignment(), ListLevelAlignment::Left);
        EXPECT_EQ(level->TrailingCharacter(), ListTrailingCharacter::Tab);
        EXPECT_EQ(level->RestartAfterLevel(), k - 1);
        EXPECT_FALSE(level->IsRestartAfterLevelCustom());
        EXPECT_FALSE(level->HasPictureBullet());
        EXPECT_EQ(level->LinkedStyle(), nullptr);
    }
    EXPECT_EQ(ListDef(doc.Get(), 2, ListType::SingleLevel, 2).Levels()->Count(), 1);
    EXPECT_THROW((void)ListLevelCollection::GetExpectedLevelCount(static_cast<ListType>(3)),
                 InvalidOperationException);
}

TEST(ListLevelTest, NumberFormatLengthAndCharactersAreChecked) {
    Ref<ListLevel> level = ListLevel::Create(nullptr, 2);
    level->SetNumberFormat(String(std::u16string(31, u'x')));
    EXPECT_EQ(level->NumberFormat().Length(), 31);
    try {
        level->SetNumberFormat(String(std::u16string(32, u'x')));
        FAIL();
    } catch (const ArgumentException& e) {
        EXPECT_EQ(e.Message(), String(u"value"));
    }
    EXPECT_THROW(level->SetNumberFormat(String(u"a\xFFFF")), ArgumentException);
    EXPECT_THROW(level->SetNumberFormat(String()), ArgumentException);
    EXPECT_EQ(level->NumberFormat().Length(), 31);
    level->SetNumberFormat(String(Units({8, u'.'})));  // any placeholder is stored
    level->SetNumberFormatSafe(String(std::u16string(40, u'y')));
    EXPECT_EQ(level->NumberFormat(), String(Units({8, u'.'})));

    String valid(Units({0, u'.', 1, u'.', 2}));
    EXPECT_TRUE(ListLevel::IsPlaceholderValid(valid, 2));
    EXPECT_FALSE(ListLevel::IsPlaceholderValid(String(Units({0, u'.', 1, u'.', 2, 3})), 2));
}

TEST(ListLevelTest, RangeSettersRefuseAndSafeSettersIgnore) {
    Ref<ListLevel> level = ListLevel::Create(nullptr, 12);
    EXPECT_EQ(level->LevelNumber(), 0);
    EXPECT_EQ(level->RestartAfterLevel(), 11);
    EXPECT_THROW(level->SetStartAt(32768), ArgumentOutOfRangeException);
    EXPECT_THROW(level->SetStartAt(-1), ArgumentOutOfRangeException);
    level->SetStartAt(32767);
    level->SetStartAtSafe(40000);
    EXPECT_EQ(level->StartAt(), 32767);
    EXPECT_THROW(level->SetRestartAfterLevel(9), ArgumentOutOfRangeException);
    level->SetRestartAfterLevel(-1);
    level->SetRestartAfterLevelSafe(-2);
    EXPECT_EQ(level->RestartAfterLevel(), -1);
    EXPECT_THROW(level->SetCustomNumberStyleFormat(String()), ArgumentNullException);
}

TEST(ListLevelTest, CustomNumberStyleFollowsTheStyle) {
    Ref<ListLevel> level = ListLevel::Create(nullptr, 0);
    level->SetNumberStyle(NumberStyle::Custom);
    level->SetCustomNumberStyle(u"");
    EXPECT_EQ(level->NumberStyle(), NumberStyle::Custom);
    EXPECT_EQ(level->CustomNumberStyle(), String(u""));
    level->SetCustomNumberStyle(u"001, 002, 003, ...");
    level->SetNumberStyle(NumberStyle::Arabic);
    EXPECT_EQ(level->CustomNumberStyle(), String(u""));
    level->SetNumberStyle(NumberStyle::Custom);
    EXPECT_EQ(level->CustomNumberStyle(), String(u""));
}

TEST(ListLevelTest, EffectiveValueChecksItsArguments) {
    struct Case {
        int32_t index;
        NumberStyle style;
        const char16_t* format;
        const char16_t* message;
    };
    const Case cases[] = {
        {0, NumberStyle::Arabic, u"", u"Specified argument must be in the range from 1 to 32767."},
        {32768, NumberStyle::Arabic, u"", u"Specified argument must be in the range from 1 to 32767."},
        {5, NumberStyle::Custom, u"",
         u"Specified argument must not be null or empty if the number style is custom."},
        {5, NumberStyle::Arabic, u"x",
         u"For this number style, the specified argument must be null or empty."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        try {
            (void)ListLevel::GetEffectiveValue(c.index, c.style, String(std::u16string_view(c.format)));
            FAIL();
        } catch (const ArgumentException& e) {
            EXPECT_EQ(e.Message(), String(std::u16string_view(c.message)));
        }
    }
    EXPECT_EQ(ListLevel::GetEffectiveValue(4, NumberStyle::UppercaseRoman, u""), String(u"IV"));
    EXPECT_EQ(ListLevel::GetEffectiveValue(3, NumberStyle::LowercaseLetter, String()), String(u"c"));
}

TEST(ListLevelTest, PositionsKeepTheNumberInPlace) {
    Ref<ListLevel> level = ListLevel::Create(nullptr, 0);
    EXPECT_EQ(level->TabPosition(), 0);
    level->SetNumberPosition(18);
    level->SetTextPosition(36);
    EXPECT_DOUBLE_EQ(level->NumberPosition(), 18);
    EXPECT_DOUBLE_EQ(level->TextPosition(), 36);
    level->SetTabPosition(40);
    level->SetTabPosition(50);
    TabStopCollection* tabs = level->ParaPr()->TabStops();
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->Count(), 1);
    EXPECT_EQ(tabs->Item(0)->Alignment(), TabAlignment::List);
    EXPECT_DOUBLE_EQ(level->TabPosition(), 50);
}

TEST(ListLevelTest, LevelsDifferingOnlyInStartAtAreEqualAndHashAlike) {
    auto doc = MakeRef<Document>();
    Ref<ListLevel> a = ListLevel::Create(doc.Get(), 1);
    Ref<ListLevel> b = ListLevel::Create(doc.Get(), 1);
    b->SetStartAt(7);
    b->SetIsTentative(true);
    EXPECT_TRUE(a->Equals(b.Get()));
    EXPECT_EQ(a->GetHashCode(), b->GetHashCode());
    EXPECT_FALSE(a->Equals(static_cast<const ListLevel*>(nullptr)));
    b->SetAlignment(ListLevelAlignment::Right);
    EXPECT_FALSE(a->Equals(b.Get()));
    Ref<ListLevel> c = ListLevel::Create(doc.Get(), 1);
    c->RunPr()->SetBold(AttrBoolEx(1));
    EXPECT_FALSE(a->Equals(c.Get()));
}

TEST(ListLevelTest, CategoryOfTheLabelFollowsTheNumberStyle) {
    Ref<ListLevel> level = ListLevel::Create(nullptr, 0);
    const std::pair<int32_t, CharacterCategory> cases[] = {{10, CharacterCategory::FarEast},
                                                           {21, CharacterCategory::FarEast},
                                                           {14, CharacterCategory::Ascii},
                                                           {45, CharacterCategory::ComplexScript},
                                                           {0, CharacterCategory::Ascii}};
    for (auto [style, category] : cases) {
        level->SetNumberStyle(static_cast<NumberStyle>(style));
        EXPECT_EQ(level->LabelCharacterCategory(), category) << style;
    }
}

TEST(ListLevelTest, ViewWritesThroughAndBulletsInheritNoBoldOrItalic) {
    auto doc = MakeRef<Document>();
    Ref<ListLevel> target = ListLevel::Create(doc.Get(), 3);
    Ref<Style> source = Style::Create(20, u"Source");
    source->RunPr()->SetBold(AttrBoolEx(1));
    source->RunPr()->SetSize(30);
    Ref<ListLevel> view(ListLevel::CreateView(target.Get(), source.Get(), nullptr));
    view->SetStartAt(4);
    EXPECT_EQ(target->StartAt(), 4);
    EXPECT_EQ(view->LevelNumber(), 3);
    EXPECT_TRUE(view->FetchInheritedRunAttr(RunPr::kBold).AsBoolEx().Value() == 1);
    view->SetNumberStyle(NumberStyle::Bullet);
    EXPECT_EQ(view->FetchInheritedRunAttr(RunPr::kBold), RunPr::GetDefaultAttr(RunPr::kBold));
    EXPECT_EQ(view->FetchInheritedRunAttr(RunPr::kSize).AsInt32(), 30);
    EXPECT_EQ(target->FetchInheritedRunAttr(RunPr::kSize), RunPr::GetDefaultAttr(RunPr::kSize));
}

}  // namespace
}  // namespace Quiren::Tarnel::Lists
