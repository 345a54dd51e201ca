#include "model/validation/UnitConverter.h"

#include <gtest/gtest.h>

#include "model/document/SaveInfo.h"
#include "model/formatting/SectPr.h"
#include "model/nodes/HeaderFooter.h"
#include "model/nodes/NodeTestUtil.h"
#include "model/saving/OoxmlSaveOptions.h"
#include "model/styles/StyleCollection.h"
#include "model/validation/DocumentValidator.h"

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

// Through the pre-save pass: one line of space is the section's grid pitch in the body and 12
// points in a header; two characters of indent under 10.5-point Normal are 420 twips; a hanging
// indent in characters moves the left indent out by its amount.
TEST(UnitConverterTest, ThePreSavePassConvertsByTheStorysPitchAndTheNormalSize) {
    SmallDocument d;
    d.doc->Styles()->GetByIstd(0, false)->RunPr()->SetSize(21);
    d.section->SectPr()->SetAttr(SectPr::kLayoutMode,
                                 AttrValue::FromInt32(static_cast<int32_t>(SectionLayoutMode::LineGrid)));
    d.section->SectPr()->SetLinePitch(312);
    auto* header =
        d.section->AppendChildForLoad(MakeRef<HeaderFooter>(d.doc.Get(), HeaderFooterType::HeaderPrimary));
    auto* inHeader = header->AppendChildForLoad(MakeRef<Paragraph>(d.doc.Get()));
    auto* hanging = d.body->AppendChildForLoad(MakeRef<Paragraph>(d.doc.Get()));
    hanging->AppendChildForLoad(MakeRef<Tarnel::Run>(d.doc.Get(), String(u"x")))->RunPr()->SetSize(24);
    // Set on the formatting itself, so that only the pass converts.
    d.paragraph->ParaPr()->SetAttr(ParaPr::kLineUnitBefore, AttrValue::FromInt32(100));
    d.paragraph->ParaPr()->SetAttr(ParaPr::kCharacterUnitLeftIndent, AttrValue::FromInt32(200));
    inHeader->ParaPr()->SetAttr(ParaPr::kLineUnitBefore, AttrValue::FromInt32(100));
    hanging->ParaPr()->SetAttr(ParaPr::kCharacterUnitFirstLineIndent, AttrValue::FromInt32(-200));

    auto options = MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::Docx);
    SaveInfo info(*d.doc, nullptr, String(), *options);
    DocumentValidator().Execute(info);
    EXPECT_EQ(d.paragraph->ParaPr()->SpaceBefore(), 312);
    EXPECT_EQ(inHeader->ParaPr()->SpaceBefore(), 240);
    EXPECT_EQ(d.paragraph->ParaPr()->LeftIndent(), 420);
    EXPECT_EQ(hanging->ParaPr()->FirstLineIndent(), -480);
    EXPECT_EQ(hanging->ParaPr()->LeftIndent(), 480);
}

// Styles are converted with the starting unit of 100 twips, whatever Normal's size.
TEST(UnitConverterTest, StylesTakeTheStartingCharacterUnit) {
    SmallDocument d;
    d.doc->Styles()->GetByIstd(0, false)->RunPr()->SetSize(21);
    Style* style = d.doc->Styles()->Add(StyleType::Paragraph, u"Indented");
    style->ParaPr()->SetAttr(ParaPr::kCharacterUnitLeftIndent, AttrValue::FromInt32(200));
    UnitConverter converter;
    converter.VisitDocumentStart(d.doc.Get());
    EXPECT_EQ(style->ParaPr()->GetDirectAttr(ParaPr::kLeftIndent).AsInt32(), 200);
    EXPECT_EQ(converter.CharacterUnit(), 210);
}

}  // namespace
}  // namespace Quiren::Tarnel
