#include "model/formatting/ParaPr.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "model/formatting/BaselineAlignment.h"
#include "model/formatting/Border.h"
#include "model/formatting/FormatRevision.h"
#include "model/formatting/FrameFormat.h"
#include "model/formatting/Height.h"
#include "model/formatting/LineSpacing.h"
#include "model/formatting/Shading.h"
#include "model/formatting/TabStopCollection.h"
#include "model/loading/LoadFormat.h"

namespace Quiren::Tarnel {
namespace {

using Drawing::HorizontalAlignment;
using Drawing::RelativeHorizontalPosition;
using Drawing::RelativeVerticalPosition;
using Drawing::VerticalAlignment;

TEST(ParaPrTest, NewCollectionReadsTheClassDefaults) {
    Ref<ParaPr> pr = ParaPr::Create();
    EXPECT_EQ(pr->OutlineLevel(), OutlineLevel::BodyText);
    EXPECT_EQ(pr->LineSpacing(), 240);
    EXPECT_EQ(pr->LineSpacingRule(), LineSpacingRule::Multiple);
    EXPECT_TRUE(pr->FetchAttr(ParaPr::kWidowControl).AsBool());
    EXPECT_EQ(pr->FetchAttr(ParaPr::kBaselineAlignment).AsEnum<BaselineAlignment>(), BaselineAlignment::Auto);
    EXPECT_EQ(pr->FrameRelativeHorizontalPosition(), RelativeHorizontalPosition::Column);
    EXPECT_EQ(pr->FrameRelativeVerticalPosition(), RelativeVerticalPosition::Margin);
    EXPECT_EQ(pr->FrameHeightRule(), HeightRule::Auto);
    EXPECT_EQ(pr->FrameHeight(), 0);
    EXPECT_EQ(pr->Alignment(), ParagraphAlignment::Left);
    EXPECT_EQ(pr->Istd(), 0);
    EXPECT_TRUE(pr->FetchAttr(ParaPr::kSnapToGrid).AsBool());
    EXPECT_FALSE(pr->FetchAttr(ParaPr::kKeepWithNext).AsBool());
    EXPECT_FALSE(pr->IsFloating());
    EXPECT_EQ(pr->Count(), 0);
    for (int32_t key : {ParaPr::kNumberRevision, ParaPr::kLegacyAutoNumber, ParaPr::kLegacyAutoNumberLevel,
                        12, 10010, 1999}) {
        EXPECT_TRUE(ParaPr::Defaults().GetDirectAttr(key).IsNull()) << key;
        EXPECT_THROW((void)pr->FetchAttr(key), InvalidOperationException) << key;
    }
    // The defaults and their complex values are frozen.
    auto* defaultSpacing = ParaPr::Defaults().GetDirectAttr(ParaPr::kLineSpacing).As<LineSpacing>();
    EXPECT_THROW(defaultSpacing->SetValue(480), InvalidOperationException);
    EXPECT_THROW(const_cast<ParaPr&>(ParaPr::Defaults()).SetListId(3), InvalidOperationException);
}

TEST(ParaPrTest, ListsAndIndents) {
    Ref<ParaPr> pr = ParaPr::Create();
    for (int32_t level : {9, -1, 100}) {
        pr->SetListLevel(level);
        EXPECT_EQ(pr->GetDirectAttr(ParaPr::kListLevel).AsInt32(), 0) << level;
    }
    pr->SetListLevel(8);
    EXPECT_EQ(pr->ListLevel(), 8);

    EXPECT_FALSE(pr->IsExplicitlyNotListItem());
    pr->SetListId(0);
    EXPECT_TRUE(pr->IsExplicitlyNotListItem());
    pr->SetListId(4);
    EXPECT_FALSE(pr->IsExplicitlyNotListItem());

    struct Case {
        int32_t value;
        LoadFormat format;
        bool valid;
    };
    const Case cases[] = {
        {31679, LoadFormat::Doc, true},      {31680, LoadFormat::Doc, false}, {-40000, LoadFormat::Doc, true},
        {31681, LoadFormat::Rtf, true},      {-31681, LoadFormat::Rtf, true}, {31682, LoadFormat::Rtf, false},
        {INT32_MIN, LoadFormat::Rtf, false}, {99999, LoadFormat::Docx, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParaPr::IsValidIndent(c.value, c.format), c.valid) << c.value;
    EXPECT_TRUE(ParaPr::IsNoListAttr(ParaPr::kCharacterUnitFirstLineIndent));
    EXPECT_FALSE(ParaPr::IsNoListAttr(ParaPr::kRightIndent));

    EXPECT_EQ(ParaPr::ReverseAlignment(ParagraphAlignment::Left), ParagraphAlignment::Right);
    EXPECT_EQ(ParaPr::ReverseAlignment(ParagraphAlignment::Right), ParagraphAlignment::Left);
    for (auto same :
         {ParagraphAlignment::Center, ParagraphAlignment::Justify, ParagraphAlignment::Distributed})
        EXPECT_EQ(ParaPr::ReverseAlignment(same), same);
}

TEST(ParaPrTest, LineSpacingIsCreatedFromTheDefault) {
    Ref<ParaPr> pr = ParaPr::Create();
    pr->SetLineSpacing(360);
    auto* own = pr->GetDirectAttr(ParaPr::kLineSpacing).As<LineSpacing>();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->Rule(), LineSpacingRule::Multiple);
    EXPECT_EQ(own->Value(), 360);
    pr->SetLineSpacingRule(LineSpacingRule::Exactly);
    EXPECT_EQ(pr->GetDirectAttr(ParaPr::kLineSpacing).As<LineSpacing>(), own);  // edited in place
    EXPECT_EQ(pr->LineSpacingRule(), LineSpacingRule::Exactly);
    EXPECT_EQ(ParaPr::Create()->LineSpacing(), 240);
}

TEST(ParaPrTest, FramesAndFloatingPositions) {
    struct Case {
        const char* label;
        void (*change)(ParaPr&);
        bool floating;
    };
    const Case cases[] = {
        {"defaults", [](ParaPr&) {}, false},
        {"relative to page",
         [](ParaPr& p) {
             p.SetAttr(ParaPr::kFrameRelativeHorizontalPosition,
                       AttrValue::FromEnum(RelativeHorizontalPosition::Page));
         },
         true},
        {"relative to paragraph",
         [](ParaPr& p) {
             p.SetAttr(ParaPr::kFrameRelativeVerticalPosition,
                       AttrValue::FromEnum(RelativeVerticalPosition::Paragraph));
         },
         true},
        {"vertical page",
         [](ParaPr& p) {
             p.SetAttr(ParaPr::kFrameRelativeVerticalPosition,
                       AttrValue::FromEnum(RelativeVerticalPosition::Page));
         },
         false},
        {"left aligned", [](ParaPr& p) { p.SetFrameHorizontalAlignment(HorizontalAlignment::Left); }, false},
        {"centred", [](ParaPr& p) { p.SetFrameHorizontalAlignment(HorizontalAlignment::Center); }, true},
        {"inline vertical", [](ParaPr& p) { p.SetFrameVerticalAlignment(VerticalAlignment::Inline); }, false},
        {"top", [](ParaPr& p) { p.SetAttr(ParaPr::kFrameTop, AttrValue::FromInt32(1)); }, true},
        {"width", [](ParaPr& p) { p.SetAttr(ParaPr::kFrameWidth, AttrValue::FromInt32(100)); }, true},
        {"height",
         [](ParaPr& p) {
             p.SetAttr(ParaPr::kFrameHeight, AttrValue::FromObject(MakeRef<Height>(HeightRule::Exactly, 20)));
         },
         true},
        {"wrap",
         [](ParaPr& p) { p.SetAttr(ParaPr::kFrameWrapType, AttrValue::FromEnum(Drawing::WrapType::Square)); },
         true},
        {"drop cap",
         [](ParaPr& p) { p.SetAttr(ParaPr::kDropCapPosition, AttrValue::FromEnum(DropCapPosition::Normal)); },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Ref<ParaPr> pr = ParaPr::Create();
        c.change(*pr);
        EXPECT_EQ(pr->IsFloating(), c.floating);
        EXPECT_EQ(FrameFormat::Create(pr.Get())->IsFrame(), c.floating);
        pr->RemoveFloatingAttrs();
        EXPECT_FALSE(pr->IsFloating());
        EXPECT_FALSE(pr->HasFrameAttributes());
    }

    // Positions that do not float compare equal whatever their values.
    Ref<ParaPr> a = ParaPr::Create();
    Ref<ParaPr> b = ParaPr::Create();
    b->SetAttr(ParaPr::kFrameLeft, AttrValue::FromInt32(0));
    b->SetAttr(ParaPr::kFrameHorizontalDistanceFromText, AttrValue::FromInt32(50));
    EXPECT_TRUE(ParaPr::IsSameFloatingPositioning(*a, *b));
    a->SetAttr(ParaPr::kFrameWidth, AttrValue::FromInt32(100));
    EXPECT_FALSE(ParaPr::IsSameFloatingPositioning(*a, *b));
    b->SetAttr(ParaPr::kFrameWidth, AttrValue::FromInt32(100));
    EXPECT_FALSE(ParaPr::IsSameFloatingPositioning(*a, *b));  // distance differs
    a->SetAttr(ParaPr::kFrameHorizontalDistanceFromText, AttrValue::FromInt32(50));
    EXPECT_TRUE(ParaPr::IsSameFloatingPositioning(*a, *b));
    EXPECT_TRUE(a->HasFrameWidth());
    EXPECT_TRUE(a->HasFrameAttributes());

    Ref<FrameFormat> frame = FrameFormat::Create(a.Get());
    EXPECT_EQ(frame->Width(), 5);
    EXPECT_EQ(frame->HorizontalDistanceFromText(), 2.5);
    EXPECT_EQ(frame->HeightRule(), HeightRule::Auto);
    EXPECT_THROW((void)FrameFormat::Create(nullptr), ArgumentNullException);
}

TEST(ParaPrTest, FrameInheritanceDropsTheInheritedOffset) {
    Ref<ParaPr> style = ParaPr::Create();
    style->SetAttr(ParaPr::kFrameTop, AttrValue::FromInt32(200));
    style->SetAttr(ParaPr::kFrameLeft, AttrValue::FromInt32(300));
    style->SetFrameVerticalAlignment(VerticalAlignment::Top);
    Ref<ParaPr> own = ParaPr::Create();
    own->SetFrameVerticalAlignment(VerticalAlignment::Bottom);
    own->SetAttr(ParaPr::kFrameLeft, AttrValue::FromInt32(10));
    style->SetFrameHorizontalAlignment(HorizontalAlignment::Right);
    own->FrameInheritanceHack(*style);
    EXPECT_FALSE(style->ContainsKey(ParaPr::kFrameTop));
    EXPECT_TRUE(style->ContainsKey(ParaPr::kFrameVerticalAlignment));
    EXPECT_FALSE(style->ContainsKey(ParaPr::kFrameHorizontalAlignment));
    EXPECT_TRUE(style->ContainsKey(ParaPr::kFrameLeft));
}

TEST(ParaPrTest, ListRevisionDropsTheOwnIndentsOnAccept) {
    Ref<ParaPr> pr = ParaPr::Create();
    pr->SetLeftIndent(720);
    pr->SetFirstLineIndent(-360);
    pr->SetRightIndent(100);
    Ref<ParaPr> after = ParaPr::Create();
    after->SetListId(5);
    pr->SetFormatRevision(MakeRef<FormatRevision>(after, String(u"me")));
    EXPECT_TRUE(pr->HasListRevision());
    EXPECT_FALSE(pr->HasIstdRevision());
    EXPECT_EQ(pr->GetSourceParaPr(ParaPr::kFlagRevisionOnly).Get(), after.Get());
    EXPECT_EQ(pr->GetSourceParaPr(ParaPr::kFlagAfterRevision)->ListId(), 5);
    pr->AcceptFormatRevision();
    EXPECT_FALSE(pr->ContainsKey(ParaPr::kLeftIndent));
    EXPECT_FALSE(pr->ContainsKey(ParaPr::kFirstLineIndent));
    EXPECT_EQ(pr->RightIndent(), 100);
    EXPECT_EQ(pr->ListId(), 5);

    // The same list id, or a revised id 0 over none, is no list change.
    Ref<ParaPr> same = ParaPr::Create();
    same->SetListId(5);
    same->SetFormatRevision(MakeRef<FormatRevision>(after, String(u"me")));
    EXPECT_FALSE(same->HasListRevision());
    Ref<ParaPr> none = ParaPr::Create();
    Ref<ParaPr> zero = ParaPr::Create();
    zero->SetListId(0);
    zero->SetIstd(3);
    none->SetFormatRevision(MakeRef<FormatRevision>(zero, String(u"me")));
    EXPECT_FALSE(none->HasListRevision());
    EXPECT_TRUE(none->HasIstdRevision());
}

TEST(ParaPrTest, TabStopsAreDirectOnlyAndShadingHasADefault) {
    Ref<ParaPr> pr = ParaPr::Create();
    EXPECT_EQ(pr->TabStops(), nullptr);
    pr->RemoveClearTabStops();  // nothing to do
    EXPECT_EQ(pr->Count(), 0);
    auto tabs = MakeRef<TabStopCollection>();
    tabs->Add(36, TabAlignment::Clear, TabLeader::None);
    tabs->Add(72, TabAlignment::Left, TabLeader::None);
    pr->SetTabStops(tabs);
    pr->RemoveClearTabStops();
    ASSERT_EQ(pr->TabStops()->Count(), 1);
    EXPECT_EQ(pr->TabStops()->GetPositionTwipsByIndex(0), 1440);
    EXPECT_EQ(pr->Shading()->Texture(), TextureIndex::TextureNone);
    EXPECT_EQ(pr->Count(), 1);

    // Six separate default borders without a line, frozen.
    for (int32_t key : ParaPr::kBorderKeys) {
        EXPECT_FALSE(pr->GetBorder(key)->IsVisible()) << key;
        EXPECT_THROW(pr->GetBorder(key)->SetLineStyle(LineStyle::Single), InvalidOperationException) << key;
    }
    EXPECT_NE(pr->BorderTop(), pr->BorderBottom());
    pr->SetBorderBar(MakeRef<Border>(LineStyle::Single, 8, ::Quiren::Drawing::DrColor()));
    EXPECT_TRUE(pr->BorderBar()->IsVisible());
}

TEST(ParaPrTest, IsAParagraphAttributeSource) {
    Ref<ParaPr> pr = ParaPr::Create();
    IParaAttrSource& source = *pr;
    EXPECT_EQ(source.FetchParaAttr(ParaPr::kSpaceAfter).AsInt32(), 0);
    source.SetParaAttr(ParaPr::kSpaceAfter, AttrValue::FromInt32(120));
    EXPECT_EQ(source.FetchParaAttr(ParaPr::kSpaceAfter).AsInt32(), 120);
    EXPECT_EQ(source.FetchInheritedParaAttr(ParaPr::kSpaceAfter).AsInt32(), 0);
    EXPECT_TRUE(source.GetDirectParaAttr(ParaPr::kSpaceBefore, RevisionsView::Final).IsNull());
    source.RemoveParaAttr(ParaPr::kSpaceAfter);
    EXPECT_TRUE(source.GetDirectParaAttr(ParaPr::kSpaceAfter).IsNull());
    source.SetParaAttr(ParaPr::kSpaceAfter, AttrValue::FromInt32(1));
    source.ClearParaAttrs();
    EXPECT_EQ(pr->Count(), 0);
    EXPECT_EQ(ParaPr::BorderTypeToKey(BorderType::Top), ParaPr::kBorderTop);
    EXPECT_EQ(ParaPr::BorderTypeToKey(BorderType::Bottom), ParaPr::kBorderBottom);
    EXPECT_EQ(ParaPr::BorderTypeToKey(BorderType::Vertical), ParaPr::kBorderBar);
    EXPECT_EQ(ParaPr::BorderTypeToKey(static_cast<BorderType>(6)), -1);
}

}  // namespace
}  // namespace Quiren::Tarnel
