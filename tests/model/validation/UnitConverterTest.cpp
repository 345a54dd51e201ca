#include "model/validation/UnitConverter.h"

#include <gtest/gtest.h>

#include "model/nodes/NodeTestUtil.h"
#include "model/styles/StyleCollection.h"

namespace Quiren::Tarnel {
namespace {

using Testing::SmallDocument;

TEST(UnitConverterTest, UnitValuesSetTheTwipValues) {
    SmallDocument d;
    d.doc->Styles()->GetByIstd(0, false)->RunPr()->SetSize(24);  // a character unit of 240 twips
    d.AddRun(u"x")->RunPr()->SetSize(20);
    Paragraph* p = d.paragraph;
    p->SetParaAttr(ParaPr::kCharacterUnitLeftIndent, AttrValue::FromInt32(200));
    EXPECT_EQ(p->ParaPr()->LeftIndent(), 480);
    p->SetParaAttr(ParaPr::kLineUnitBefore, AttrValue::FromInt32(150));
    EXPECT_EQ(p->ParaPr()->SpaceBefore(), 360);
    p->SetParaAttr(ParaPr::kCharacterUnitFirstLineIndent, AttrValue::FromInt32(150));
    EXPECT_EQ(p->ParaPr()->FirstLineIndent(), 300);  // the first run's 10 points
    p->SetParaAttr(ParaPr::kCharacterUnitRightIndent, AttrValue::FromInt32(0));
    EXPECT_FALSE(p->ParaPr()->ContainsKey(ParaPr::kRightIndent));

    // Exact line spacing keeps a positive space.
    p->ParaPr()->SetLineSpacingRule(LineSpacingRule::Exactly);
    p->SetParaAttr(ParaPr::kLineUnitBefore, AttrValue::FromInt32(300));
    EXPECT_EQ(p->ParaPr()->SpaceBefore(), 360);

    // A paragraph outside a section is left alone.
    auto loose = MakeRef<Paragraph>(d.doc.Get());
    loose->SetParaAttr(ParaPr::kCharacterUnitLeftIndent, AttrValue::FromInt32(100));
    EXPECT_FALSE(loose->ParaPr()->ContainsKey(ParaPr::kLeftIndent));
}

}  // namespace
}  // namespace Quiren::Tarnel
