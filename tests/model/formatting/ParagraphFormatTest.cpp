#include "model/formatting/ParagraphFormat.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "model/document/Document.h"
#include "model/formatting/BorderCollection.h"
#include "model/formatting/Font.h"
#include "model/formatting/LineSpacing.h"
#include "model/formatting/ParaPr.h"
#include "model/formatting/TabStopCollection.h"
#include "model/nodes/Body.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Section.h"

namespace Quiren::Tarnel {
namespace {

// A source whose inherited line spacing is 18 points exactly, as a style could give.
class InheritingSource final : public IParaAttrSource {
public:
    AttrValue GetDirectParaAttr(int32_t key) const override { return pr->GetDirectAttr(key); }
    AttrValue GetDirectParaAttr(int32_t key, RevisionsView view) const override {
        return pr->GetDirectAttr(key, view);
    }
    AttrValue FetchInheritedParaAttr(int32_t key) const override {
        if (key == ParaPr::kLineSpacing)
            return AttrValue::FromObject(MakeRef<LineSpacing>(360, LineSpacingRule::Exactly));
        return pr->FetchInheritedAttr(key);
    }
    AttrValue FetchParaAttr(int32_t key) const override {
        AttrValue direct = GetDirectParaAttr(key);
        return direct.IsNull() ? FetchInheritedParaAttr(key) : direct;
    }
    void SetParaAttr(int32_t key, AttrValue value) override { pr->SetAttr(key, std::move(value)); }
    void RemoveParaAttr(int32_t key) override { pr->Remove(key); }
    void ClearParaAttrs() override { pr->Clear(); }

    Ref<ParaPr> pr = ParaPr::Create();
};

TEST(ParagraphFormatTest, PointsReplaceUnits) {
    auto pr = ParaPr::Create();
    ParagraphFormat format(pr.Get(), nullptr);
    format.SetCharacterUnitLeftIndent(2);
    format.SetLeftIndent(36);
    EXPECT_FALSE(pr->ContainsKey(ParaPr::kCharacterUnitLeftIndent));
    EXPECT_EQ(pr->GetDirectAttr(ParaPr::kLeftIndent).AsInt32(), 720);
    format.SetCharacterUnitLeftIndent(1.239);
    EXPECT_EQ(pr->GetDirectAttr(ParaPr::kCharacterUnitLeftIndent).AsInt32(), 123);
    EXPECT_DOUBLE_EQ(format.CharacterUnitLeftIndent(), 1.23);
    format.SetLineUnitBefore(1);
    format.SetSpaceBefore(6);
    EXPECT_EQ(pr->GetDirectAttr(ParaPr::kSpaceBefore).AsInt32(), 120);
    EXPECT_FALSE(pr->ContainsKey(ParaPr::kLineUnitBefore));
}

TEST(ParagraphFormatTest, RangesAreCheckedBeforeAnyChange) {
    auto pr = ParaPr::Create();
    ParagraphFormat format(pr.Get(), nullptr);
    format.SetSpaceBefore(1584);
    format.SetSpaceAfter(0);
    for (double bad : {1584.01, -0.01}) {
        try {
            format.SetSpaceBefore(bad);
            FAIL() << bad;
        } catch (const ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.ParamName(), u"SpaceBefore");
        }
    }
    EXPECT_EQ(format.SpaceBefore(), 1584);
    EXPECT_THROW(format.SetSpaceAfter(2000), ArgumentOutOfRangeException);
    format.SetOutlineLevel(OutlineLevel::BodyText);
    EXPECT_THROW(format.SetOutlineLevel(static_cast<OutlineLevel>(10)), ArgumentOutOfRangeException);
    EXPECT_THROW(format.SetLinesToDrop(-1), ArgumentOutOfRangeException);
    EXPECT_THROW(ParagraphFormat(nullptr, nullptr), ArgumentNullException);
}

TEST(ParagraphFormatTest, LineSpacingIsEditedOnACopyOfTheClassDefault) {
    InheritingSource source;
    ParagraphFormat format(&source, nullptr);
    EXPECT_EQ(format.LineSpacing(), 18);
    EXPECT_EQ(format.LineSpacingRule(), LineSpacingRule::Exactly);
    format.SetLineSpacingRule(LineSpacingRule::AtLeast);
    auto* direct = source.pr->GetDirectAttr(ParaPr::kLineSpacing).As<LineSpacing>();
    ASSERT_NE(direct, nullptr);
    EXPECT_EQ(direct->Value(), 240);
    EXPECT_EQ(direct->Rule(), LineSpacingRule::AtLeast);
    EXPECT_NE(direct, ParaPr::FetchDefaultAttr(ParaPr::kLineSpacing).GetObject());
    format.SetLineSpacing(18);
    EXPECT_EQ(format.LineSpacing(), 18);
    auto pr = ParaPr::Create();
    EXPECT_EQ(ParagraphFormat(pr.Get(), nullptr).LineSpacingInLines(), 1);
}

TEST(ParagraphFormatTest, DropCapsTabsBordersAndLists) {
    auto pr = ParaPr::Create();
    ParagraphFormat format(pr.Get(), nullptr);
    format.SetDropCapPosition(DropCapPosition::None);
    EXPECT_EQ(pr->Count(), 0);
    format.SetDropCapPosition(DropCapPosition::Margin);
    EXPECT_EQ(pr->FrameRelativeHorizontalPosition(), Drawing::RelativeHorizontalPosition::Page);
    EXPECT_EQ(pr->FrameRelativeVerticalPosition(), Drawing::RelativeVerticalPosition::Paragraph);
    TabStopCollection* tabs = format.TabStops();
    EXPECT_EQ(tabs, format.TabStops());
    EXPECT_EQ(pr->TabStops(), tabs);
    EXPECT_EQ(format.Borders()->Count(), 6);
    format.Borders()->Top()->SetLineStyle(LineStyle::Single);
    EXPECT_EQ(pr->BorderTop()->LineStyle(), LineStyle::Single);
    EXPECT_FALSE(format.IsListItem());
    pr->SetListId(3);
    EXPECT_TRUE(format.IsListItem());
    format.SetFrameLeft(10.5);
    EXPECT_EQ(pr->FrameLeft(), 210);
    EXPECT_EQ(format.Istd(), 0);
    format.SetIstd(15);
    EXPECT_EQ(format.Istd(), 15);
    format.SetWordWrap(false);
    EXPECT_FALSE(format.WordWrap());
    EXPECT_TRUE(format.HangingPunctuation());
    format.ClearFormatting();
    EXPECT_EQ(pr->Count(), 0);
}

TEST(ParagraphFormatTest, ParagraphKeepsItsFacade) {
    auto doc = MakeRef<Document>();
    Paragraph* paragraph = doc->FirstSection()->Body()->FirstParagraph();
    Ref<ParagraphFormat> format(paragraph->ParagraphFormat());
    EXPECT_EQ(paragraph->ParagraphFormat(), format.Get());
    format->SetLeftIndent(36);
    EXPECT_EQ(paragraph->ParaPr()->LeftIndent(), 720);
    Ref<Font> mark = paragraph->ParagraphBreakFont();
    EXPECT_NE(mark, paragraph->ParagraphBreakFont());
    mark->SetBold(true);
    EXPECT_TRUE(paragraph->ParagraphBreakRunPr()->Bold().ToBool());
    doc = nullptr;
    EXPECT_EQ(format->LeftIndent(), 36);
    EXPECT_TRUE(mark->Bold());
}

}  // namespace
}  // namespace Quiren::Tarnel
