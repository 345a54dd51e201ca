#include "model/formatting/ParagraphFormat.h"

#include <functional>

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "model/document/Document.h"
#include "model/formatting/BorderCollection.h"
#include "model/formatting/Font.h"
#include "model/formatting/FormatRevision.h"
#include "model/formatting/Height.h"
#include "model/formatting/LineSpacing.h"
#include "model/formatting/ParaPr.h"
#include "model/formatting/Shading.h"
#include "model/formatting/TabStopCollection.h"
#include "model/formatting/TestAttrs.h"
#include "model/nodes/Body.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Section.h"
#include "model/styles/Style.h"
#include "model/styles/StyleCollection.h"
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

TEST(ParagraphFormatTest, StyleByObjectNameAndIdentifier) {
    auto doc = MakeRef<Document>();
    StyleCollection* styles = doc->Styles();
    Paragraph* paragraph = doc->FirstSection()->Body()->FirstParagraph();
    ParagraphFormat* format = paragraph->ParagraphFormat();
    EXPECT_EQ(format->Style(), styles->FetchByIstd(0, 0));
    EXPECT_EQ(format->StyleName(), u"Normal");
    EXPECT_EQ(format->StyleIdentifier(), 0);
    EXPECT_FALSE(format->IsHeading());

    Style* body = styles->Add(StyleType::Paragraph, u"Body");
    format->SetStyleName(u"Body");
    EXPECT_EQ(paragraph->ParaPr()->GetDirectAttr(ParaPr::kIstd).AsInt32(), body->Istd());
    EXPECT_EQ(format->StyleIdentifier(), Style::kUserDefined);
    Ref<Style> heading = Style::Create(StyleType::Paragraph, 1, 1, u"Heading 1");
    styles->Add(heading);
    format->SetStyleIdentifier(1);
    EXPECT_TRUE(format->IsHeading());
    // An istd naming no style reads as Normal.
    format->SetIstd(4000);
    EXPECT_EQ(format->StyleName(), u"Normal");

    Style* emphasis = styles->Add(StyleType::Character, u"Emphasis");
    auto other = MakeRef<Document>();
    Testing::ExpectFails<ArgumentException>([&] { format->SetStyle(emphasis); },
                                            u"This style is not a paragraph style.");
    Testing::ExpectFails<ArgumentException>([&] { format->SetStyleName(u"Emphasis"); },
                                            u"This style is not a paragraph style.");
    Testing::ExpectFails<ArgumentException>([&] { format->SetStyle(other->Styles()->FetchByIstd(0, 0)); },
                                            u"This style belongs to a different document.");
    Testing::ExpectFails<InvalidOperationException>([&] { format->SetStyleName(u"Missing"); },
                                                    u"Cannot find style 'Missing'.");
    EXPECT_THROW(format->SetStyle(nullptr), ArgumentNullException);
    EXPECT_EQ(paragraph->ParaPr()->GetDirectAttr(ParaPr::kIstd).AsInt32(), 4000);
}

TEST(ParagraphFormatTest, StyleReadsTheDocumentsRevisionsView) {
    auto doc = MakeRef<Document>();
    Style* body = doc->Styles()->Add(StyleType::Paragraph, u"Body");
    Paragraph* paragraph = doc->FirstSection()->Body()->FirstParagraph();
    auto revised = ParaPr::Create();
    revised->SetAttr(ParaPr::kIstd, AttrValue::FromInt32(body->Istd()));
    paragraph->ParaPr()->SetFormatRevision(MakeRef<FormatRevision>(revised, String(u"a")));
    EXPECT_EQ(paragraph->ParagraphFormat()->StyleName(), u"Normal");
    doc->SetRevisionsView(RevisionsView::Final);
    EXPECT_EQ(paragraph->ParagraphFormat()->StyleName(), u"Body");
}

TEST(ParagraphFormatTest, WithoutDocumentThereIsNoStyle) {
    auto pr = ParaPr::Create();
    ParagraphFormat format(pr.Get(), nullptr);
    EXPECT_EQ(format.Style(), nullptr);
    EXPECT_FALSE(format.IsHeading());
    auto doc = MakeRef<Document>();
    for (const std::function<void()>& action :
         {std::function<void()>([&] { (void)format.StyleName(); }),
          std::function<void()>([&] { format.SetStyleIdentifier(0); }),
          std::function<void()>([&] { format.SetStyle(doc->Styles()->FetchByIstd(0, 0)); })})
        Testing::ExpectFails<InvalidOperationException>(action,
                                                        u"This facade is not attached to a document.");
}

TEST(ParagraphFormatTest, FramePlacementAndHeight) {
    auto pr = ParaPr::Create();
    ParagraphFormat format(pr.Get(), nullptr);
    format.SetHorizontalAlignment(Drawing::HorizontalAlignment::Outside);
    format.SetVerticalAlignment(Drawing::VerticalAlignment::Inline);
    format.SetRelativeHorizontalPosition(Drawing::RelativeHorizontalPosition::RightMargin);
    format.SetRelativeVerticalPosition(Drawing::RelativeVerticalPosition::Line);
    format.SetWrapType(Drawing::WrapType::Through);
    format.SetFrameTextOrientation(TextOrientation::VerticalRotatedFarEast);
    EXPECT_EQ(pr->FrameHorizontalAlignment(), Drawing::HorizontalAlignment::Outside);
    EXPECT_EQ(format.VerticalAlignment(), Drawing::VerticalAlignment::Inline);
    EXPECT_EQ(pr->FrameRelativeHorizontalPosition(), Drawing::RelativeHorizontalPosition::RightMargin);
    EXPECT_EQ(format.RelativeVerticalPosition(), Drawing::RelativeVerticalPosition::Line);
    EXPECT_EQ(pr->FrameWrapType(), Drawing::WrapType::Through);
    EXPECT_EQ(format.FrameTextOrientation(), TextOrientation::VerticalRotatedFarEast);

    EXPECT_EQ(format.FrameHeightRule(), HeightRule::Auto);
    format.SetFrameHeight(20);
    EXPECT_EQ(pr->FrameHeight(), 400);
    EXPECT_EQ(format.FrameHeightRule(), HeightRule::AtLeast);
    format.SetFrameHeightRule(HeightRule::Exactly);
    EXPECT_EQ(format.FrameHeight(), 20);
    format.SetFrameHeight(0);
    EXPECT_EQ(format.FrameHeightRule(), HeightRule::Auto);
    // The class default is copied, never changed.
    EXPECT_EQ(ParaPr::FetchDefaultAttr(ParaPr::kFrameHeight).Cast<Height>()->Rule(), HeightRule::Auto);
    EXPECT_NE(pr->GetDirectAttr(ParaPr::kFrameHeight).GetObject(),
              ParaPr::FetchDefaultAttr(ParaPr::kFrameHeight).GetObject());
}

TEST(ParagraphFormatTest, ShadingIsCreatedInheritingFromTheStyle) {
    auto doc = MakeRef<Document>();
    Style* body = doc->Styles()->Add(StyleType::Paragraph, u"Shaded");
    body->ParagraphFormat()->Shading()->SetBackgroundPatternColorInternal(
        ::Quiren::Drawing::DrColor(200, 0, 0));
    Paragraph* paragraph = doc->FirstSection()->Body()->FirstParagraph();
    paragraph->ParagraphFormat()->SetStyle(body);
    Shading* shading = paragraph->ParagraphFormat()->Shading();
    EXPECT_EQ(shading, paragraph->ParagraphFormat()->Shading());
    EXPECT_TRUE(shading->IsInherited());
    EXPECT_EQ(shading->BackgroundPatternColorInternal(), ::Quiren::Drawing::DrColor(200, 0, 0));
    shading->SetTexture(TextureIndex::Texture10Percent);
    EXPECT_FALSE(shading->IsInherited());
    EXPECT_EQ(paragraph->ParaPr()->GetDirectAttr(ParaPr::kShading).GetObject(), shading);
}

TEST(ParagraphFormatTest, CopiesAfterReadingInheritedValues) {
    auto doc = MakeRef<Document>();
    Paragraph* paragraph = doc->FirstSection()->Body()->FirstParagraph();
    (void)paragraph->ParagraphFormat()->Shading();
    (void)paragraph->ParagraphFormat()->Borders()->Top();
    // Values still inherited are left out of copies.
    Ref<Node> copy = doc->Clone(true, nullptr);
    Paragraph* copied = static_cast<Document*>(copy.Get())->FirstSection()->Body()->FirstParagraph();
    EXPECT_FALSE(copied->ParaPr()->ContainsKey(ParaPr::kShading));
    EXPECT_FALSE(copied->ParaPr()->ContainsKey(ParaPr::kBorderTop));
}

TEST(ParagraphFormatTest, InheritedValuesStopInheritingWhenTheirOwnerGoes) {
    auto doc = MakeRef<Document>();
    Style* boxed = doc->Styles()->Add(StyleType::Paragraph, u"Boxed");
    boxed->ParagraphFormat()->Borders()->Top()->SetLineStyle(LineStyle::Double);
    boxed->ParagraphFormat()->Shading()->SetTexture(TextureIndex::TextureSolid);
    Paragraph* paragraph = doc->FirstSection()->Body()->FirstParagraph();
    paragraph->ParagraphFormat()->SetStyle(boxed);
    Ref<Border> border(paragraph->ParagraphFormat()->Borders()->Top());
    Ref<Shading> shading(paragraph->ParagraphFormat()->Shading());
    EXPECT_EQ(border->LineStyle(), LineStyle::Double);
    EXPECT_EQ(shading->Texture(), TextureIndex::TextureSolid);
    paragraph->Remove();  // frees the paragraph and its facade
    EXPECT_FALSE(border->IsInherited());
    EXPECT_EQ(border->LineStyle(), LineStyle::None);
    EXPECT_FALSE(shading->IsInherited());
    EXPECT_EQ(shading->Texture(), TextureIndex::TextureNone);
}

}  // namespace
}  // namespace Quiren::Tarnel
