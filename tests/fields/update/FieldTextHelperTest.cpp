#include "fields/update/FieldTextHelper.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "fields/core/FieldOptions.h"
#include "fields/core/RichString.h"
#include "fields/core/RichStringBuilder.h"
#include "model/builder/DocumentBuilder.h"
#include "model/document/Document.h"
#include "model/nodes/Body.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/ParagraphCollection.h"
#include "model/nodes/Run.h"
#include "model/nodes/Section.h"

namespace Quiren::Tarnel::Fields {
namespace {

Ref<RunPr> BoldRunPr() {
    Ref<RunPr> runPr = RunPr::Create();
    runPr->SetAttr(RunPr::kBold, AttrValue::FromBoolEx(AttrBoolEx(AttrBoolEx::kTrue)));
    return runPr;
}

class FixedRunPr final : public IFieldRunPrProvider {
public:
    Ref<RunPr> GetRunPr() override { return BoldRunPr(); }
};

TEST(FieldTextHelperTest, RichTextBreaksOnceForEachLineEndAndKeepsItsFormatting) {
    auto doc = MakeRef<Document>();
    DocumentBuilder builder(doc.Get());
    builder.CurrentRunPr()->SetAttr(RunPr::kRsidR, AttrValue::FromInt32(42));
    RichStringBuilder text;
    text.Append(u"a\r\nb", BoldRunPr()).Append(u"c\nd", RunPr::Create());
    FieldTextHelper::WriteRichString(builder, *text.ToRichString());

    Body* body = doc->FirstSection()->Body();
    ASSERT_EQ(body->Paragraphs()->Count(), 3);
    EXPECT_EQ(body->FirstParagraph()->GetText(), String(u"a\r"));
    Paragraph* second = static_cast<Paragraph*>(body->FirstParagraph()->NextSibling());
    EXPECT_EQ(second->GetText(), String(u"bc\r"));
    auto* bold = static_cast<Tarnel::Run*>(second->FirstChild());
    EXPECT_EQ(bold->GetText(), String(u"b"));
    EXPECT_TRUE(bold->RunPr()->ContainsKey(RunPr::kBold));
    EXPECT_EQ(bold->RunPr()->GetDirectAttr(RunPr::kRsidR).AsInt32(), 42);
    EXPECT_FALSE(static_cast<Tarnel::Run*>(bold->NextSibling())->RunPr()->ContainsKey(RunPr::kBold));
}

TEST(FieldTextHelperTest, RichTextCanKeepBreaksAsCharacters) {
    auto doc = MakeRef<Document>();
    DocumentBuilder builder(doc.Get());
    builder.SetParagraphBreakCharReplacement(1);
    FieldTextHelper::WriteRichString(builder, *RichString::CreateFromString(u"a\nb"));
    EXPECT_EQ(doc->FirstSection()->Body()->Paragraphs()->Count(), 1);
    builder.SetParagraphBreakCharReplacement(2);
    EXPECT_THROW(FieldTextHelper::WriteRichString(builder, *RichString::CreateFromString(u"a")),
                 ArgumentOutOfRangeException);
}

TEST(FieldTextHelperTest, SingleLineRunsAndRanges) {
    auto doc = MakeRef<Document>();
    FixedRunPr provider;
    auto runs = FieldTextHelper::GetSingleLineTextRunListBidiAware(u"abc", *doc, provider, false);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0]->GetText(), String(u"abc"));
    EXPECT_TRUE(runs[0]->RunPr()->ContainsKey(RunPr::kBold));
    EXPECT_FALSE(runs[0]->RunPr()->ContainsKey(RunPr::kBidi));

    EXPECT_TRUE(FieldTextHelper::GetSingleLineTextRunRangeBidiAware(u"", *doc, provider, false).IsVoid());
    NodeRange range = FieldTextHelper::GetSingleLineTextRunRangeBidiAware(u"x", *doc, provider, false);
    EXPECT_FALSE(range.IsVoid());
    try {
        (void)FieldTextHelper::GetSingleLineTextRunListBidiAware(u"a\rb", *doc, provider, false);
        FAIL();
    } catch (const ArgumentException& e) {
        EXPECT_EQ(e.Message(), String(u"A single-line text was expected."));
        EXPECT_EQ(e.ParamName(), String(u"text"));
    }
}

TEST(FieldTextHelperTest, RightToLeftTextIsSplitOnlyWhenTheFieldOptionsAskForIt) {
    auto doc = MakeRef<Document>();
    FixedRunPr provider;
    const String text(u"abc \u05d0\u05d1\u05d2");
    EXPECT_EQ(FieldTextHelper::GetSingleLineTextRunListBidiAware(text, *doc, provider, false).size(), 1u);
    doc->FieldOptions()->SetIsBidiTextSupportedOnUpdate(true);
    auto runs = FieldTextHelper::GetSingleLineTextRunListBidiAware(text, *doc, provider, false);
    ASSERT_GE(runs.size(), 2u);
    EXPECT_FALSE(runs.front()->RunPr()->ContainsKey(RunPr::kBidi));
    EXPECT_TRUE(runs.back()->RunPr()->ContainsKey(RunPr::kBidi));
    EXPECT_TRUE(runs.back()->RunPr()->ContainsKey(RunPr::kBold));
}

}  // namespace
}  // namespace Quiren::Tarnel::Fields
