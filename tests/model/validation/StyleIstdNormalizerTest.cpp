#include <gtest/gtest.h>

#include "model/document/Document.h"
#include "model/formatting/FormatRevision.h"
#include "model/lists/List.h"
#include "model/lists/ListCollection.h"
#include "model/lists/ListDef.h"
#include "model/lists/ListLevel.h"
#include "model/lists/ListLevelCollection.h"
#include "model/nodes/Body.h"
#include "model/nodes/FootnoteSeparator.h"
#include "model/nodes/FootnoteSeparatorCollection.h"
#include "model/nodes/HeaderFooter.h"
#include "model/nodes/HeaderFooterCollection.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"
#include "model/nodes/Section.h"
#include "model/settings/DocPr.h"
#include "model/styles/Style.h"
#include "model/styles/StyleCollection.h"
#include "model/validation/DuplicateStyleRemover.h"
#include "model/validation/IstdVisitor.h"

namespace Quiren::Tarnel {
namespace {

Style* AddStyle(Document& doc, int32_t istd, const char16_t* name, StyleType type = StyleType::Paragraph,
                int32_t identifier = Style::kUserDefined) {
    Ref<Style> style = Style::Create(istd, String(std::u16string_view(name)), type, identifier);
    doc.Styles()->Add(style);
    return style.Get();
}

Paragraph* AppendParagraph(CompositeNode& story, int32_t istd) {
    auto paragraph = MakeRef<Paragraph>(story.Document());
    paragraph->ParaPr()->SetIstd(istd);
    story.AppendChild(paragraph);
    return paragraph.Get();
}

TEST(StyleIstdNormalizerTest, RenumbersDenselyInEveryStoryRevisionAndSeparator) {
    auto doc = MakeRef<Document>();
    StyleCollection& styles = *doc->Styles();
    for (int32_t i = 0; i < styles.Count(); ++i)
        ASSERT_LE(styles.Item(i)->Istd(), 14) << "a new document holds only fixed styles";
    AddStyle(*doc, 15, u"Fifteen");
    Style* forty = AddStyle(*doc, 40, u"Forty", StyleType::Character);
    Style* fortyOne = AddStyle(*doc, 41, u"FortyOne");
    fortyOne->SetBaseIstd(15);
    fortyOne->SetNextIstd(99);    // names no style: becomes none
    fortyOne->SetLinkedIstd(16);  // names no style: past the renumbered range
    forty->SetBaseIstd(Style::kNil);

    Body& body = *doc->FirstSection()->Body();
    Paragraph* bodyParagraph = AppendParagraph(body, 41);
    auto run = MakeRef<Tarnel::Run>(doc.Get(), String(u"x"));
    run->RunPr()->SetIstd(40);
    Ref<RunPr> former = RunPr::Create();
    former->SetIstd(41);
    run->RunPr()->SetFormatRevision(MakeRef<FormatRevision>(former, String(u"me")));
    bodyParagraph->AppendChild(run);
    auto inherited = MakeRef<Tarnel::Run>(doc.Get(), String(u"y"));
    bodyParagraph->AppendChild(inherited);

    auto header = MakeRef<HeaderFooter>(doc.Get(), HeaderFooterType::HeaderPrimary);
    doc->FirstSection()->AppendChild(header);
    Paragraph* headerParagraph = AppendParagraph(*header, 41);

    auto separator =
        MakeRef<Notes::FootnoteSeparator>(doc.Get(), Notes::FootnoteSeparatorType::FootnoteSeparator);
    Paragraph* separatorParagraph = AppendParagraph(*separator, 40);
    doc->FootnoteSeparators()->Add(separator.Get());

    doc->DocPr()->SetClickAndTypeStyle(41);
    Lists::List* list = doc->Lists()->Add(Lists::ListTemplate::NumberDefault);
    Lists::ListLevel& level0 = *doc->Lists()->GetListDefByListDefId(list->ListDefId())->Levels()->Item(0);
    Lists::ListLevel& level1 = *doc->Lists()->GetListDefByListDefId(list->ListDefId())->Levels()->Item(1);
    level0.SetParaStyleIstd(41);
    level1.SetParaStyleIstd(30);  // names no style

    StyleIstdNormalizer::Execute(*doc);

    EXPECT_EQ(styles.GetByName(u"Fifteen")->Istd(), 15);
    EXPECT_EQ(forty->Istd(), 16);
    EXPECT_EQ(fortyOne->Istd(), 17);
    EXPECT_EQ(styles.GetByIstd(17), fortyOne);
    EXPECT_EQ(styles.GetByIstd(10)->Istd(), 10);
    EXPECT_EQ(fortyOne->BaseIstd(), 15);
    EXPECT_EQ(fortyOne->NextIstd(), Style::kNil);
    EXPECT_EQ(fortyOne->LinkedIstd(), 18);
    EXPECT_EQ(bodyParagraph->ParaPr()->Istd(), 17);
    EXPECT_EQ(run->RunPr()->GetDirectAttr(RunPr::kIstd).AsInt32(), 16);
    EXPECT_EQ(former->GetDirectAttr(RunPr::kIstd).AsInt32(), 17);
    EXPECT_FALSE(inherited->RunPr()->ContainsKey(RunPr::kIstd));
    EXPECT_EQ(headerParagraph->ParaPr()->Istd(), 17);
    EXPECT_EQ(separatorParagraph->ParaPr()->Istd(), 16);
    EXPECT_EQ(doc->DocPr()->ClickAndTypeStyle(), 17);
    EXPECT_EQ(level0.ParaStyleIstd(), 17);
    EXPECT_EQ(level1.ParaStyleIstd(), Style::kNil);

    // Numbered densely already: nothing moves.
    StyleIstdNormalizer::Execute(*doc);
    EXPECT_EQ(fortyOne->Istd(), 17);
    EXPECT_EQ(bodyParagraph->ParaPr()->Istd(), 17);
}

TEST(DuplicateStyleRemoverTest, LowestIstdRepresentsEqualUserStyles) {
    auto doc = MakeRef<Document>();
    // Collection order 30, 25, 40.
    for (auto [istd, name] :
         {std::pair{30, u"Thirty"}, std::pair{25, u"TwentyFive"}, std::pair{40, u"Forty"}}) {
        Style* style = AddStyle(*doc, istd, name);
        style->RunPr()->SetIstd(istd);  // the style's own number does not count
        style->RunPr()->SetAttr(RunPr::kSize, AttrValue::FromInt32(30));
    }
    Style* other = AddStyle(*doc, 50, u"Other");
    other->RunPr()->SetAttr(RunPr::kSize, AttrValue::FromInt32(31));
    Style* child = AddStyle(*doc, 51, u"Child");
    child->SetBaseIstd(40);
    child->SetNextIstd(30);
    Paragraph* paragraph = AppendParagraph(*doc->FirstSection()->Body(), 40);

    DuplicateStyleRemover::Execute(*doc);

    StyleCollection& styles = *doc->Styles();
    EXPECT_NE(styles.GetByIstd(25), nullptr);
    EXPECT_EQ(styles.GetByIstd(30), nullptr);
    EXPECT_EQ(styles.GetByIstd(40), nullptr);
    EXPECT_NE(styles.GetByIstd(50), nullptr);
    EXPECT_EQ(paragraph->ParaPr()->Istd(), 25);
    EXPECT_EQ(child->BaseIstd(), 25);
    EXPECT_EQ(child->NextIstd(), 25);
}

TEST(DuplicateStyleRemoverTest, AStyleEqualToAHeadingOrBlockTextMergesWithNothing) {
    // Neither may represent a class, and the user style may not replace a built-in one.
    for (const char16_t* name : {u"Heading 1", u"Block Text"}) {
        auto doc = MakeRef<Document>();
        Style* builtIn = doc->Styles()->GetByName(String(std::u16string_view(name)), true);
        ASSERT_NE(builtIn, nullptr);
        Style* user = AddStyle(*doc, 60, u"LooksBuiltIn");
        user->CopyGenerics(*builtIn);
        for (Style* style : {user, builtIn}) {
            style->RunPr()->Clear();
            style->ParaPr()->Clear();
            style->RunPr()->SetAttr(RunPr::kSize, AttrValue::FromInt32(28));
        }
        user->SetBaseIstd(builtIn->BaseIstd());
        user->SetNextIstd(builtIn->NextIstd() == builtIn->Istd() ? user->Istd() : builtIn->NextIstd());
        if (!builtIn->IsHeading()) {
            ASSERT_TRUE(user->Equals(builtIn));
        }
        const int32_t count = doc->Styles()->Count();
        DuplicateStyleRemover::Execute(*doc);
        EXPECT_EQ(doc->Styles()->Count(), count);
        EXPECT_NE(doc->Styles()->GetByIstd(60), nullptr);
        EXPECT_NE(doc->Styles()->GetByIstd(builtIn->Istd()), nullptr);
    }
}

TEST(DuplicateStyleRemoverTest, HashEndsOnALoopOfBaseStyles) {
    auto doc = MakeRef<Document>();
    Style* a = AddStyle(*doc, 20, u"A");
    Style* b = AddStyle(*doc, 21, u"B");
    a->SetBaseIstd(21);
    b->SetBaseIstd(20);
    (void)DuplicateStyleRemover::GetStyleHashCodeForEquality(*a);
    DuplicateStyleRemover::Execute(*doc);
    SUCCEED();
}

}  // namespace
}  // namespace Quiren::Tarnel
