#include "model/lists/ListFormat.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/core/Exceptions.h"
#include "model/formatting/Font.h"
#include "model/lists/ListCollection.h"
#include "model/lists/ListLabel.h"
#include "model/nodes/NodeTestUtil.h"
#include "model/styles/Style.h"
#include "model/styles/StyleCollection.h"
#include "model/warnings/IWarningCallback.h"
#include "model/warnings/WarningInfo.h"

namespace Quiren::Tarnel::Lists {
namespace {

using Testing::SmallDocument;

class CollectingCallback : public IWarningCallback {
public:
    void Warning(WarningInfo* info) override { warnings.push_back(Ref<WarningInfo>(info)); }
    std::vector<Ref<WarningInfo>> warnings;
};

TEST(ListFormatTest, ApplyingDefaultsAddsAListEachTime) {
    SmallDocument d;
    ListFormat* format = d.paragraph->ListFormat();
    EXPECT_FALSE(format->IsListItem());
    EXPECT_EQ(format->ListLevel(), nullptr);
    format->ApplyNumberDefault();
    format->ListIndent();
    format->ApplyNumberDefault();
    ListCollection* lists = d.doc->Lists();
    ASSERT_EQ(lists->Count(), 2);
    EXPECT_EQ(format->List(), lists->Item(1));
    EXPECT_EQ(format->ListLevelNumber(), 0);
    EXPECT_EQ(format->ListLevel()->TargetLevel(), lists->Item(1)->ListLevels()->Item(0));
}

TEST(ListFormatTest, LevelChangesStayInRangeButTheSetterStoresAnything) {
    SmallDocument d;
    ListFormat* format = d.paragraph->ListFormat();
    format->ApplyBulletDefault();
    format->ListOutdent();
    EXPECT_EQ(format->ListLevelNumber(), 0);
    format->SetListLevelNumber(8);
    format->ListIndent();
    EXPECT_EQ(format->ListLevelNumber(), 8);
    format->SetListLevelNumber(12);
    EXPECT_EQ(format->ListLevelNumber(), 12);
    EXPECT_EQ(format->ListLevel()->TargetLevel(), format->List()->ListLevels()->Item(8));
}

TEST(ListFormatTest, RemovingNumbersFromAStyleNumberedParagraphWritesDirectZeros) {
    SmallDocument d;
    List* list = d.doc->Lists()->Add(ListTemplate::NumberDefault);
    Ref<Style> style = Style::Create(StyleType::Paragraph, 20, Style::kUserDefined, u"Numbered");
    style->ParaPr()->SetListId(list->ListId());
    d.doc->Styles()->Add(style);
    d.paragraph->ParaPr()->SetIstd(20);
    ListFormat* format = d.paragraph->ListFormat();
    ASSERT_TRUE(format->IsListItem());
    format->RemoveNumbers();
    EXPECT_EQ(d.paragraph->ParaPr()->GetDirectAttr(ParaPr::kListId).AsInt32(), 0);
    EXPECT_EQ(d.paragraph->ParaPr()->GetDirectAttr(ParaPr::kListLevel).AsInt32(), 0);
    EXPECT_FALSE(format->IsListItem());
    EXPECT_FALSE(d.paragraph->IsListItem());
}

TEST(ListFormatTest, MovingToAnotherListRebasesTheDirectLeftIndent) {
    struct Case {
        AttrValue direct;
        bool kept;
        int32_t expected;
    };
    const Case cases[] = {{AttrValue::FromInt32(1440), true, 1080},
                          {AttrValue::FromInt32(0), false, 0},
                          {AttrValue::FromInt32(200), true, 200}};
    for (const Case& c : cases) {
        SmallDocument d;
        ListCollection* lists = d.doc->Lists();
        List* numbers = lists->Add(ListTemplate::NumberDefault);
        List* outline = lists->Add(ListTemplate::OutlineNumbers);
        ListFormat* format = d.paragraph->ListFormat();
        format->SetList(numbers);
        d.paragraph->ParaPr()->SetAttr(ParaPr::kLeftIndent, c.direct);
        format->SetList(outline);
        AttrValue after = d.paragraph->ParaPr()->GetDirectAttr(ParaPr::kLeftIndent);
        SCOPED_TRACE(c.direct.AsInt32());
        EXPECT_EQ(!after.IsNull(), c.kept);
        if (c.kept) {
            EXPECT_EQ(after.AsInt32(), c.expected);
        }
    }
}

TEST(ListFormatTest, ForeignListsAndListStyleDefinitionsAreRefused) {
    SmallDocument d;
    SmallDocument other;
    List* foreign = other.doc->Lists()->Add(ListTemplate::NumberDefault);
    try {
        d.paragraph->ListFormat()->SetList(foreign);
        FAIL();
    } catch (const ArgumentException& e) {
        EXPECT_EQ(e.Message(), String(u"The list belongs to a different document."));
    }
    List* own = d.doc->Lists()->Add(ListTemplate::NumberDefault);
    Ref<Style> listStyle = Style::Create(StyleType::List, 20, Style::kUserDefined, u"LS");
    listStyle->ParaPr()->SetListId(own->ListId());
    d.doc->Styles()->Add(listStyle);
    own->ListDef()->SetListStyleIstd(20);
    EXPECT_THROW(d.paragraph->ListFormat()->SetList(own), ArgumentException);
    EXPECT_FALSE(d.paragraph->ListFormat()->IsListItem());
}

TEST(ListFormatTest, TooManyListsDrawAWarningAndStillApply) {
    SmallDocument d;
    auto callback = MakeRef<CollectingCallback>();
    d.doc->SetWarningCallback(callback);
    ListCollection* lists = d.doc->Lists();
    for (int32_t i = 0; i < ListFormat::kMaxListCount; ++i)
        lists->AddEmpty(ListType::SingleLevel);
    d.paragraph->ListFormat()->ApplyBulletDefault();  // makes the 2047th list: still quiet
    EXPECT_TRUE(callback->warnings.empty());
    d.paragraph->ListFormat()->ApplyBulletDefault();  // with 2047 lists present
    ASSERT_EQ(callback->warnings.size(), 1u);
    const WarningInfo& warning = *callback->warnings[0];
    EXPECT_EQ(warning.WarningType(), WarningType::DataLoss);
    EXPECT_EQ(warning.Source(), WarningSource::Validator);
    EXPECT_EQ(
        warning.Description(),
        String(u"List count exceed maximum allowed, document can have problem while opened in MS Word."));
    EXPECT_EQ(d.paragraph->ListFormat()->List(), lists->Item(lists->Count() - 1));
}

TEST(ListFormatTest, LabelFormattingGoesToTheSharedLevel) {
    SmallDocument d;
    d.AddRun(u"text");
    Paragraph* second = d.body->AppendChildForLoad(MakeRef<Paragraph>(d.doc.Get()));
    d.paragraph->ListFormat()->ApplyNumberDefault();
    second->ListFormat()->SetList(d.paragraph->ListFormat()->List());
    d.paragraph->ListLabel()->Font()->SetBold(true);
    EXPECT_TRUE(second->ListLabel()->Font()->Bold());

    Paragraph* plain = d.body->AppendChildForLoad(MakeRef<Paragraph>(d.doc.Get()));
    try {
        plain->ListLabel()->SetRunAttr(RunPr::kBold, AttrValue::FromBoolEx(AttrBoolEx(1)));
        FAIL();
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(
            e.Message(),
            String(u"Cannot change direct attributes on a list label. Paragraph doesn't belong to a list."));
    }
}

TEST(ListFormatTest, BulletLabelsDropMarkFormattingThatDoesNotSuitThem) {
    SmallDocument d;
    RunPr* mark = d.paragraph->ParagraphBreakRunPr();
    mark->SetBold(AttrBoolEx(1));
    mark->SetItalic(AttrBoolEx(1));
    mark->SetAttr(RunPr::kUnderline, AttrValue::FromEnum(Underline::Single));
    mark->SetAttr(RunPr::kHidden, AttrValue::FromBoolEx(AttrBoolEx(1)));
    mark->SetSize(30);
    d.paragraph->ListFormat()->ApplyBulletDefault();
    Ref<RunPr> expanded = d.paragraph->ListLabel()->GetExpandedRunPr(true, 0);
    for (int32_t key : {RunPr::kBold, RunPr::kItalic, RunPr::kUnderline, RunPr::kHidden, RunPr::kShading})
        EXPECT_FALSE(expanded->ContainsKey(key)) << key;
    EXPECT_EQ(expanded->GetDirectAttr(RunPr::kSize).AsInt32(), 30);
    EXPECT_EQ(expanded->NameAscii(), String(u"Symbol"));
}

}  // namespace
}  // namespace Quiren::Tarnel::Lists
