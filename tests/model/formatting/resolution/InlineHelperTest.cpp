#include "model/formatting/resolution/InlineHelper.h"

#include <gtest/gtest.h>

#include "model/nodes/Comment.h"
#include "model/nodes/NodeTestUtil.h"
#include "model/styles/StyleCollection.h"

namespace Quiren::Tarnel {
namespace {

using Testing::SmallDocument;

constexpr AttrBoolEx kOn = AttrBoolEx::FromBool(true);

struct StyledDocument : SmallDocument {
    StyleCollection* styles = doc->Styles();
    Ref<Style> strong = Style::Create(30, u"Strong", StyleType::Character, Style::kUserDefined);
    Ref<Style> heading = Style::Create(31, u"Heading", StyleType::Paragraph, 1);
    Tarnel::Run* run = AddRun(u"x");

    StyledDocument() {
        strong->RunPr()->SetBold(kOn);
        styles->Add(strong);
        styles->Add(heading);
        run->RunPr()->SetIstd(30);
    }
};

TEST(InlineHelperTest, CharacterAndParagraphStyleTogglesCombine) {
    struct Case {
        const char* label;
        bool paragraphStyleBold, documentDefaultBold, expected;
    };
    const Case cases[] = {
        {"bold over bold", true, false, false},
        {"bold over plain", false, false, true},
        {"bold over bold, bold default", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        StyledDocument d;
        if (c.paragraphStyleBold)
            d.heading->RunPr()->SetBold(kOn);
        if (c.documentDefaultBold)
            d.styles->DefaultRunPr()->SetBold(kOn);
        d.paragraph->ParaPr()->SetIstd(31);
        EXPECT_EQ(d.run->FetchInheritedRunAttr(RunPr::kBold).AsBoolEx().ToBool(), c.expected);
        EXPECT_EQ(InlineHelper::GetBool(d.run, RunPr::kBold), c.expected);
    }
}

TEST(InlineHelperTest, ExpansionLayersAndTheDirectFormattingFlag) {
    StyledDocument d;
    d.styles->DefaultRunPr()->SetSize(22);
    d.styles->GetByIstd(0, false)->RunPr()->SetAttr(RunPr::kItalic, AttrValue::FromBoolEx(kOn));
    d.run->RunPr()->SetSize(40);
    Ref<RunPr> full = d.run->GetExpandedRunPr(InlineHelper::kUseDocumentDefaults);
    EXPECT_EQ(full->Size(), 40);
    EXPECT_TRUE(full->GetDirectAttr(RunPr::kItalic).AsBoolEx().ToBool());
    EXPECT_TRUE(full->GetDirectAttr(RunPr::kBold).AsBoolEx().ToBool());
    Ref<RunPr> inherited =
        d.run->GetExpandedRunPr(InlineHelper::kUseDocumentDefaults | InlineHelper::kSkipDirectFormatting);
    EXPECT_EQ(inherited->Size(), 22);
    EXPECT_FALSE(inherited->ContainsKey(RunPr::kIstd));
    EXPECT_EQ(d.run->GetExpandedRunPr(0)->GetDirectAttr(RunPr::kSize).AsInt32(), 40);
    EXPECT_EQ(d.run->CharacterStyle(), d.strong.Get());
    EXPECT_EQ(d.paragraph->GetExpandedParagraphBreakRunPr(1)->Size(), 22);
}

TEST(InlineHelperTest, RunsInCommentsTakeTheBalloonTextSize) {
    for (bool balloonHasSize : {true, false}) {
        SCOPED_TRACE(balloonHasSize);
        SmallDocument d;
        auto balloon = Style::Create(40, u"Balloon Text", StyleType::Paragraph, Style::kBalloonText);
        if (balloonHasSize)
            balloon->RunPr()->SetSize(16);
        d.doc->Styles()->Add(balloon);
        d.doc->Styles()->DefaultRunPr()->SetSize(22);
        auto* comment = d.paragraph->AppendChildForLoad(MakeRef<Comment>(d.doc.Get(), 1));
        auto* inner = comment->AppendChildForLoad(MakeRef<Paragraph>(d.doc.Get()));
        auto* run = inner->AppendChildForLoad(MakeRef<Tarnel::Run>(d.doc.Get(), String(u"c")));
        run->RunPr()->SetSize(30);
        Ref<RunPr> expanded = run->GetExpandedRunPr(InlineHelper::kUseDocumentDefaults);
        if (balloonHasSize)
            EXPECT_EQ(expanded->GetDirectAttr(RunPr::kSize).AsInt32(), 16);
        else
            EXPECT_FALSE(expanded->ContainsKey(RunPr::kSize));
        EXPECT_EQ(
            run->GetExpandedRunPr(InlineHelper::kSkipCommentSize)->GetDirectAttr(RunPr::kSize).AsInt32(), 30);
    }
}

TEST(InlineHelperTest, DirectTogglesResolveAgainstWhatIsInherited) {
    StyledDocument d;
    d.run->RunPr()->SetBold(AttrBoolEx(AttrBoolEx::kOppositeOfInherited));
    EXPECT_FALSE(InlineHelper::GetBool(d.run, RunPr::kBold));
    EXPECT_EQ(InlineHelper::FetchAttr(nullptr, RunPr::kBold).IsNull(), true);
    EXPECT_EQ(InlineHelper::FetchAttr(d.run, RunPr::kSize).AsInt32(), 20);
}

}  // namespace
}  // namespace Quiren::Tarnel
