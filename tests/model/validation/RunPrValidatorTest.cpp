#include "model/validation/RunPrValidator.h"

#include <gtest/gtest.h>

#include "model/document/Document.h"
#include "model/formatting/Font.h"
#include "model/formatting/FormatRevision.h"
#include "model/formatting/RunPr.h"
#include "model/lists/List.h"
#include "model/lists/ListCollection.h"
#include "model/lists/ListDef.h"
#include "model/lists/ListLevel.h"
#include "model/lists/ListLevelCollection.h"
#include "model/nodes/Body.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"
#include "model/nodes/Section.h"
#include "model/styles/ConditionalStyle.h"
#include "model/styles/ConditionalStyleCollection.h"
#include "model/styles/Style.h"
#include "model/styles/StyleCollection.h"
#include "model/styles/TableStyle.h"
#include "model/themes/Theme.h"
#include "model/themes/ThemeFonts.h"

namespace Quiren::Tarnel {
namespace {

TEST(RunPrValidatorTest, CollectsFontsNamedByRunsMarksAndStyles) {
    auto doc = MakeRef<Document>();
    Paragraph* paragraph = doc->FirstSection()->Body()->FirstParagraph();
    auto run = MakeRef<Tarnel::Run>(doc.Get(), String(u"x"));
    paragraph->AppendChild(run);
    run->Font()->SetNameAscii(u"Run Font");
    paragraph->ParagraphBreakRunPr()->SetNameFarEast(u"Mark Font");
    doc->Styles()->Add(StyleType::Character, u"Styled")->Font()->SetNameAscii(u"Style Font");

    RunPrValidator::FontNameSet names;
    RunPrValidator::Execute(*doc, &names);
    for (const char16_t* name : {u"run font", u"Mark Font", u"Style Font"})
        EXPECT_EQ(names.count(String(std::u16string_view(name))), 1u)
            << String(std::u16string_view(name)).ToUtf8();
    EXPECT_EQ(names.count(RunPr::DefaultNameAscii()), 1u);
    EXPECT_EQ(names.count(u"Unnamed Font"), 0u);
    RunPrValidator::Execute(*doc, nullptr);

    // With a theme, its fonts count as used.
    const String minorLatin = doc->Theme()->MinorFonts()->Latin();
    ASSERT_FALSE(String::IsNullOrEmpty(minorLatin));
    EXPECT_EQ(names.count(minorLatin), 0u);
    RunPrValidator::Execute(*doc, &names);
    EXPECT_EQ(names.count(minorLatin), 1u);
}

TEST(RunPrValidatorTest, CollectsFromStylesListsNotesAndRevisionsButNotInherited) {
    auto doc = MakeRef<Document>();
    Paragraph* paragraph = doc->FirstSection()->Body()->FirstParagraph();
    Style* tableStyle = doc->Styles()->Add(StyleType::Table, u"Grid");
    tableStyle->AsTableStyle()->ConditionalStyles()->FirstRow()->RunPr()->SetNameAscii(u"Header Font");
    Style* styled = doc->Styles()->Add(StyleType::Paragraph, u"Inherited");
    styled->Font()->SetNameAscii(u"Style Only");
    paragraph->ParaPr()->SetIstd(styled->Istd());
    auto run = MakeRef<Tarnel::Run>(doc.Get(), String(u"x"));
    paragraph->AppendChild(run);
    Ref<RunPr> former = RunPr::Create();
    former->SetNameAscii(u"Former Font");
    run->RunPr()->SetFormatRevision(MakeRef<FormatRevision>(former, String(u"me")));
    Lists::List* list = doc->Lists()->Add(Lists::ListTemplate::NumberDefault);
    doc->Lists()
        ->GetListDefByListDefId(list->ListDefId())
        ->Levels()
        ->Item(2)
        ->RunPr()
        ->SetNameAscii(u"Level Font");

    RunPrValidator::FontNameSet names;
    RunPrValidator::Execute(*doc, &names);
    for (const char16_t* name : {u"Header Font", u"Style Only", u"Former Font", u"Level Font"})
        EXPECT_EQ(names.count(String(std::u16string_view(name))), 1u)
            << String(std::u16string_view(name)).ToUtf8();
    // The conditional regions not defined stay undefined.
    EXPECT_EQ(tableStyle->AsTableStyle()->ConditionalStylesIfAny()->Find(TableStyleOverrideType::LastRow),
              nullptr);
}

}  // namespace
}  // namespace Quiren::Tarnel
