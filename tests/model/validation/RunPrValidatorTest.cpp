#include "model/validation/RunPrValidator.h"

#include <gtest/gtest.h>

#include "model/document/Document.h"
#include "model/formatting/Font.h"
#include "model/formatting/RunPr.h"
#include "model/nodes/Body.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"
#include "model/nodes/Section.h"
#include "model/styles/Style.h"
#include "model/styles/StyleCollection.h"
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

}  // namespace
}  // namespace Quiren::Tarnel
