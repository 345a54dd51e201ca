#include "model/rw/FormatRevisionUtil.h"

#include <gtest/gtest.h>

#include "model/document/Document.h"
#include "model/formatting/FormatRevision.h"
#include "model/formatting/ParaPr.h"
#include "model/formatting/RunPr.h"
#include "model/nodes/Body.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"
#include "model/nodes/Section.h"
#include "model/styles/Style.h"
#include "model/styles/StyleCollection.h"

namespace Quiren::Tarnel {
namespace {

TEST(FormatRevisionUtilTest, KeepsOnlyTheAttributesTheChangeAltered) {
    auto doc = MakeRef<Document>();
    Paragraph* paragraph = doc->FirstSection()->Body()->FirstParagraph();
    auto run = MakeRef<Tarnel::Run>(doc.Get(), String(u"text"));
    paragraph->AppendChild(run.Get());
    run->RunPr()->SetSize(30);
    Ref<RunPr> before = RunPr::Create();
    before->SetSize(30);    // as now: dropped
    before->SetSizeBi(40);  // differs: kept
    run->RunPr()->SetFormatRevision(MakeRef<FormatRevision>(before, String(u"A")));
    FormatRevisionUtil::ConvertToPositiveDifference(*run);
    EXPECT_FALSE(before->ContainsKey(RunPr::kSize));
    EXPECT_TRUE(before->ContainsKey(RunPr::kSizeBi));

    paragraph->ParaPr()->SetLeftIndent(720);
    Ref<ParaPr> former = ParaPr::Create();
    former->SetLeftIndent(720);
    former->SetAlignment(ParagraphAlignment::Center);
    paragraph->ParaPr()->SetFormatRevision(MakeRef<FormatRevision>(former, String(u"A")));
    FormatRevisionUtil::ConvertToPositiveDifference(*paragraph);
    EXPECT_FALSE(former->ContainsKey(ParaPr::kLeftIndent));
    EXPECT_TRUE(former->ContainsKey(ParaPr::kAlignment));

    Style* normal = doc->Styles()->Item(u"Normal");
    Ref<ParaPr> styleFormer = ParaPr::Create();
    styleFormer->SetAlignment(ParagraphAlignment::Left);  // the class default: dropped
    normal->ParaPr()->SetFormatRevision(MakeRef<FormatRevision>(styleFormer, String(u"A")));
    FormatRevisionUtil::ConvertToPositiveDifference(*normal);
    EXPECT_EQ(styleFormer->Count(), 0);

    // Without a change nothing happens.
    auto plain = MakeRef<Tarnel::Run>(doc.Get(), String(u"x"));
    FormatRevisionUtil::ConvertToPositiveDifference(*plain);
    EXPECT_EQ(plain->RunPr()->FormatRevision(), nullptr);
}

}  // namespace
}  // namespace Quiren::Tarnel
