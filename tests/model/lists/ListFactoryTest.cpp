#include "model/lists/ListFactory.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "model/document/Document.h"
#include "model/formatting/TabStop.h"
#include "model/formatting/TabStopCollection.h"
#include "model/lists/ListCollection.h"
#include "model/lists/ListLabelUtil.h"
#include "model/lists/ListLevelInitializer.h"
#include "model/lists/ListNumberState.h"

namespace Quiren::Tarnel::Lists {
namespace {

String Font(const ListLevel& level) {
    return level.RunPr()->GetDirectAttr(RunPr::kNameAscii).IsNull() ? String() : level.RunPr()->NameAscii();
}

TEST(ListFactoryTest, NumberedTemplatesChangeOnlyLevelZero) {
    auto doc = MakeRef<Document>();
    ListCollection* lists = doc->Lists();
    List* roman = lists->Add(ListTemplate::NumberUppercaseRomanDot);
    List* plain = lists->Add(ListTemplate::NumberDefault);
    ListLevel* level0 = roman->ListLevels()->Item(0);
    EXPECT_EQ(level0->NumberStyle(), NumberStyle::UppercaseRoman);
    EXPECT_EQ(level0->Alignment(), ListLevelAlignment::Right);
    EXPECT_EQ(level0->NumberFormat(), String(std::u16string{0, u'.'}));
    EXPECT_EQ(level0->ParaPr()->LeftIndent(), 720);
    EXPECT_EQ(level0->ParaPr()->FirstLineIndent(), -360);
    EXPECT_DOUBLE_EQ(level0->TabPosition(), 36);
    for (int32_t i = 1; i < 9; ++i)
        EXPECT_TRUE(roman->ListLevels()->Item(i)->Equals(plain->ListLevels()->Item(i))) << i;
    ListLevel* level2 = plain->ListLevels()->Item(2);
    EXPECT_EQ(level2->NumberStyle(), NumberStyle::LowercaseRoman);
    EXPECT_EQ(level2->ParaPr()->FirstLineIndent(), -180);
    EXPECT_TRUE(lists->Add(ListTemplate::NumberArabicDot)->Equals(plain));
    EXPECT_EQ(lists->Count(), 3);
}

TEST(ListFactoryTest, BulletTemplatesAndTheirFonts) {
    auto doc = MakeRef<Document>();
    ListCollection* lists = doc->Lists();
    List* disk = lists->Add(ListTemplate::BulletDisk);
    EXPECT_TRUE(disk->Equals(lists->Add(ListTemplate::BulletDefault)));
    EXPECT_EQ(disk->ListDef()->ListType(), ListType::HybridMultiLevel);
    List* circle = lists->Add(ListTemplate::BulletCircle);
    EXPECT_EQ(circle->ListLevels()->Item(0)->NumberFormat(), String(u"o"));
    EXPECT_EQ(Font(*circle->ListLevels()->Item(0)), String(u"Courier New"));
    for (int32_t i : {3, 6}) {
        EXPECT_EQ(circle->ListLevels()->Item(i)->NumberFormat(), String(u"\xF0B7"));
        EXPECT_EQ(Font(*circle->ListLevels()->Item(i)), String(u"Symbol"));
    }
    EXPECT_EQ(ListFactory::StandardBulletToFont(u'\xF0FC'), String(u"Wingdings"));
    EXPECT_TRUE(ListFactory::StandardBulletToFont(u'x').IsNull());
}

TEST(ListFactoryTest, UnknownAndOutlineTemplatesAreRefused) {
    auto doc = MakeRef<Document>();
    ListCollection* lists = doc->Lists();
    try {
        lists->AddSingleLevelList(ListTemplate::OutlineLegal);
        FAIL();
    } catch (const ArgumentException& e) {
        EXPECT_EQ(e.Message(), String(u"Unable to apply the outline template to a single level list."));
        EXPECT_EQ(e.ParamName(), String(u"template"));
    }
    try {
        lists->Add(static_cast<ListTemplate>(20));
        FAIL();
    } catch (const ArgumentException& e) {
        EXPECT_EQ(e.Message(), String(u"template"));
    }
    EXPECT_EQ(lists->Count(), 0);
    List* single = lists->AddSingleLevelList(ListTemplate::NumberLowercaseRomanDot);
    ASSERT_EQ(single->ListLevels()->Count(), 1);
    EXPECT_EQ(single->ListLevels()->Item(0)->NumberStyle(), NumberStyle::LowercaseRoman);
}

TEST(ListFactoryTest, LevelInitialisers) {
    Ref<ListLevel> level = ListLevel::Create(nullptr, 4);
    ListLevelInitializer::InitNumberListLevel(*level, 4, NumberStyle::Arabic, String(u"x"),
                                              ListLevelAlignment::Left, 900, 800, -100, 0x2FFF,
                                              ListTrailingCharacter::Space);
    ASSERT_NE(level->ParaPr()->TabStops(), nullptr);
    EXPECT_EQ(level->ParaPr()->TabStops()->Count(), 0);
    EXPECT_EQ(level->LegacySpace(), 100);
    level->SetParaStyleIstd(7);
    ListLevelInitializer::InitNoneListLevel(*level, 4);
    EXPECT_EQ(level->ParaStyleIstd(), 7);
    ASSERT_EQ(level->ParaPr()->TabStops()->Count(), 1);
    EXPECT_EQ(level->ParaPr()->TabStops()->Item(0)->PositionTwips(), 360);
    EXPECT_EQ(level->NumberStyle(), NumberStyle::None);
    EXPECT_EQ(level->StartAt(), 0);
}

TEST(ListFactoryTest, HeadingTemplatesLabelArticlesSectionsAndChapters) {
    auto doc = MakeRef<Document>();
    List* article = doc->Lists()->Add(ListTemplate::OutlineHeadingsArticleSection);
    EXPECT_EQ(article->ListLevels()->Item(2)->ParaStyleIstd(), 3);
    auto state = MakeRef<ListNumberState>(article);
    const char16_t* expected[] = {u"Article I.", u"Section 1.01", u"(a)"};
    for (int32_t level = 0; level < 3; ++level) {
        state->NextItem(article, level);
        EXPECT_EQ(ListLabelUtil::BuildListLabel(*state, nullptr),
                  String(std::u16string_view(expected[level])));
    }
    List* chapter = doc->Lists()->Add(ListTemplate::OutlineHeadingsChapter);
    auto chapters = MakeRef<ListNumberState>(chapter);
    chapters->NextItem(chapter, 0);
    EXPECT_EQ(ListLabelUtil::BuildListLabel(*chapters, nullptr), String(u"Chapter 1"));
    EXPECT_EQ(chapter->ListLevels()->Item(0)->TrailingCharacter(), ListTrailingCharacter::Space);
    chapters->NextItem(chapter, 1);
    EXPECT_EQ(ListLabelUtil::BuildListLabel(*chapters, nullptr), String(u""));
}

}  // namespace
}  // namespace Quiren::Tarnel::Lists
