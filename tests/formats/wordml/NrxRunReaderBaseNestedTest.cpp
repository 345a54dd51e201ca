// Alternate content, ruby and block content met inside runs.
#include <gtest/gtest.h>

#include <string>

#include "formats/wordml/NrxRunReaderBase.h"
#include "formats/wordml/NrxRunReaderTestUtil.h"
#include "model/markup/StructuredDocumentTag.h"
#include "model/nodes/AlternateContent.h"
#include "model/nodes/Ruby.h"
#include "model/nodes/Section.h"

namespace Quiren::Tarnel::WordML {
namespace {

using RunTesting::Load;
using RunTesting::LoadSettings;

// A run whose content is `inner`, with the markup-compatibility prefix and a Word 2010 prefix.
std::u16string InRun(const std::u16string& inner) {
    return u"<r xmlns:mc='http://schemas.openxmlformats.org/markup-compatibility/2006'"
           u" xmlns:w14='http://schemas.microsoft.com/office/word/2010/wordml' xmlns:x='urn:unknown'>" +
           inner + u"</r>";
}

AlternateContent* RecordOf(Node* node) {
    return static_cast<Drawing::ShapeBase*>(node)->RunPr()->AlternateContent();
}

TEST(NrxRunReaderBaseNestedTest, AnAcceptedChoiceIsReadAndKeepsItsFallbackDetached) {
    Load load(
        InRun(u"<t>a</t><mc:AlternateContent><mc:Choice Requires='w14'><drawing/></mc:Choice>"
              u"<mc:Fallback><pict/><t>f</t></mc:Fallback></mc:AlternateContent><t>b</t>"));
    ASSERT_EQ(load.Nodes(), u"a|<Shape>|b");
    AlternateContent* record = RecordOf(load.Child(1));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Requires(), u"w14");
    CompositeNode* fallback = record->FallBack();
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->ParentNode(), nullptr);
    EXPECT_EQ(fallback->Document(), load.small.doc.Get());
    EXPECT_EQ(load.Nodes(fallback), u"<Shape>|f");
    EXPECT_TRUE(static_cast<Drawing::ShapeBase*>(fallback->FirstChild())->IsFallback());
    EXPECT_FALSE(static_cast<Drawing::ShapeBase*>(load.Child(1))->IsFallback());
    // The record is not on the text around the alternate content.
    EXPECT_EQ(load.RunPrOf(0)->AlternateContent(), nullptr);
    EXPECT_EQ(load.RunPrOf(2)->AlternateContent(), nullptr);
    EXPECT_EQ(load.compliance->Compliance(), Saving::OoxmlCompliance::Iso29500_2008_Transitional);
    EXPECT_FALSE(load.isInAlternateContentAfter);
    EXPECT_EQ(load.warnings->Count(), 0);
}

TEST(NrxRunReaderBaseNestedTest, AnUnknownRequirementMakesTheFallbackTheContent) {
    Load load(
        InRun(u"<mc:AlternateContent><mc:Choice Requires='x' Extra='1'><drawing/><t>c</t></mc:Choice>"
              u"<mc:Fallback><t>f</t></mc:Fallback><bogus/></mc:AlternateContent>"));
    EXPECT_EQ(load.Nodes(), u"f");
    ASSERT_EQ(load.warnings->Count(), 4);
    EXPECT_EQ(load.Warning(0), u"Extra");
    EXPECT_EQ(load.Warning(1), u"drawing");
    EXPECT_EQ(load.Warning(2), u"t");
    EXPECT_EQ(load.Warning(3), u"bogus");
    EXPECT_EQ(load.warnings->Item(1)->WarningType(), WarningType::UnexpectedContent);
    EXPECT_EQ(load.warnings->Item(1)->Source(), WarningSource::Nrx);
    // A Choice came before the Fallback, read or not.
    EXPECT_EQ(load.compliance->Compliance(), Saving::OoxmlCompliance::Iso29500_2008_Transitional);
}

TEST(NrxRunReaderBaseNestedTest, AFallbackWithoutChoiceIsContentAndEndsTheElement) {
    Load load(
        InRun(u"<mc:AlternateContent><mc:Fallback><t>f</t></mc:Fallback><mc:Choice Requires='w14'>"
              u"<t>c</t></mc:Choice></mc:AlternateContent><t>b</t>"));
    EXPECT_EQ(load.Nodes(), u"fb");
    EXPECT_EQ(load.warnings->Count(), 0);
    EXPECT_EQ(load.compliance->Compliance(), Saving::OoxmlCompliance::Ecma376_2006);
    EXPECT_FALSE(load.isInAlternateContentAfter);
}

TEST(NrxRunReaderBaseNestedTest, AFailingFallbackIsDroppedWithAWarningAndTheRecordKept) {
    Load load(
        InRun(u"<mc:AlternateContent><mc:Choice Requires='w14'><pict/></mc:Choice><mc:Fallback>"
              u"<pict fail='1'/><t>lost</t><pict/></mc:Fallback></mc:AlternateContent><t>b</t>"));
    ASSERT_EQ(load.Nodes(), u"<Shape>|b");
    AlternateContent* record = RecordOf(load.Child(0));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->FallBack(), nullptr);
    ASSERT_EQ(load.warnings->Count(), 1);
    EXPECT_EQ(load.Warning(0), u"Read 'Fallback' element failed. Error details: Bad shape.");
    EXPECT_EQ(load.warnings->Item(0)->WarningType(), WarningType::MinorFormattingLoss);
    EXPECT_EQ(load.warnings->Item(0)->Source(), WarningSource::Shapes);
    EXPECT_FALSE(load.isInAlternateContentAfter);
}

TEST(NrxRunReaderBaseNestedTest, AFailingFallbackLeavesNothingBehindInTheParagraph) {
    // The paragraph recovery inside the Fallback reads a paragraph into the run's paragraph and
    // then fails; what it added there goes with the Fallback.
    Load load(
        InRun(u"<mc:AlternateContent><mc:Choice Requires='w14'><t>c</t></mc:Choice><mc:Fallback>"
              u"<p><r><t>x</t></r></p></mc:Fallback></mc:AlternateContent>"));
    EXPECT_EQ(load.Nodes(), u"c");
    ASSERT_EQ(load.warnings->Count(), 1);
    EXPECT_EQ(load.endContainer, load.small.paragraph);
}

TEST(NrxRunReaderBaseNestedTest, AnInnerAlternateContentLeavesTheOuterOneFlagged) {
    // VML shapes share the run properties that receive the record only while the flag is set; the
    // shape after the inner element must still find the outer record.
    Load load(
        InRun(u"<mc:AlternateContent><mc:Choice Requires='w14'><mc:AlternateContent><mc:Fallback>"
              u"<t>i</t></mc:Fallback></mc:AlternateContent><pict/></mc:Choice><mc:Fallback><t>f</t>"
              u"</mc:Fallback></mc:AlternateContent>"));
    ASSERT_EQ(load.Nodes(), u"i|<Shape>");
    EXPECT_NE(RecordOf(load.Child(1)), nullptr);
    EXPECT_FALSE(load.isInAlternateContentAfter);
}

TEST(NrxRunReaderBaseNestedTest, AllowedChoiceRequirements) {
    EXPECT_TRUE(NrxRunReaderBase::IsAllowedChoiceRequirement(
        String(u"http://schemas.microsoft.com/office/word/2010/wordml")));
    EXPECT_FALSE(NrxRunReaderBase::IsAllowedChoiceRequirement(String(u"urn:unknown")));
    EXPECT_FALSE(NrxRunReaderBase::IsAllowedChoiceRequirement(String()));
}

TEST(NrxRunReaderBaseNestedTest, ARubyIsOneEmptyRunSizedLikeItsRun) {
    Load load(
        u"<r><rPr><sz val='28'/></rPr><ruby><rubyPr><rubyAlign val='distributeSpace'/><hps val='14'/>"
        u"<hpsRaise val='26'/><hpsBaseText val='40'/><lid val='ja-JP'/><odd/></rubyPr>"
        u"<rt><r><t>kan</t></r></rt><rubyBase><r><rPr><b/></rPr><t>X</t></r><proofErr/></rubyBase></ruby></"
        u"r>");
    ASSERT_EQ(load.Nodes(), u"");
    ASSERT_EQ(load.small.paragraph->Count(), 1);
    auto* ruby = load.RunPrOf(0)->GetDirectAttr(RunPr::kRuby).As<Ruby>();
    ASSERT_NE(ruby, nullptr);
    EXPECT_EQ(ruby->Top()->Text(), u"kan");
    EXPECT_EQ(ruby->Base()->Text(), u"X");
    EXPECT_TRUE(ruby->Base()->Item(0)->RunPr()->Bold().ToBool());
    EXPECT_EQ(ruby->Alignment(), RubyAlignment::DistributeSpace);
    EXPECT_EQ(ruby->FontSize(), 14);
    EXPECT_EQ(ruby->Raise(), 26);
    EXPECT_EQ(ruby->BaseFontSize(), 28);
    EXPECT_EQ(ruby->LocaleId(), 1041);
    ASSERT_EQ(load.warnings->Count(), 2);
    EXPECT_EQ(load.Warning(0), u"Import of element 'odd' is not supported in Docx format by Quiren.Tarnel.");
    EXPECT_EQ(load.Warning(1),
              u"Import of element 'proofErr' is not supported in Docx format by Quiren.Tarnel.");

    // Text collected before the ruby stays out of its chunks; a chunk without a run adds nothing.
    Load mixed(u"<r><t>a</t><ruby><rt><r/><ins><r><t>k</t></r></ins></rt><rubyBase/></ruby></r>");
    ASSERT_EQ(mixed.small.paragraph->Count(), 1);
    auto* mixedRuby = mixed.RunPrOf(0)->GetDirectAttr(RunPr::kRuby).As<Ruby>();
    EXPECT_EQ(mixedRuby->Top()->Count(), 1);
    EXPECT_EQ(mixedRuby->Top()->Text(), u"k");
    EXPECT_EQ(mixed.Nodes(), u"a");
}

TEST(NrxRunReaderBaseNestedTest, AParagraphInAParagraphKeepsTheTextInOrder) {
    for (const char16_t* xml : {u"<r><t>a</t><p><pPr><jc/></pPr><r><t>b</t></r></p><t>c</t></r>",
                                u"<r><t>a<p><pPr><jc/></pPr><r><t>b</t></r></p>c</t></r>"}) {
        SCOPED_TRACE(String(std::u16string_view(xml)).ToUtf8());
        Load load(u"<r/>");
        ParaPr* outerPr = load.small.paragraph->ParaPr();
        outerPr->SetIstd(5);
        outerPr->SetAttr(ParaPr::kRsidP, AttrValue::FromInt32(0x11));
        outerPr->SetAlignment(ParagraphAlignment::Right);
        outerPr->SetAttr(ParaPr::kKeepWithNext, AttrValue::FromBool(true));
        load.Read(xml, {});

        Body* body = load.small.body;
        ASSERT_EQ(body->Count(), 2);
        auto* first = static_cast<Paragraph*>(body->FirstChild());
        EXPECT_EQ(load.Nodes(first), u"a|b");
        EXPECT_EQ(body->LastChild(), load.small.paragraph);
        EXPECT_EQ(load.Nodes(), u"c");
        // The outer attributes reach the inner paragraph except its style and revision save id;
        // its own alignment stays.
        EXPECT_TRUE(first->ParaPr()->GetDirectAttr(ParaPr::kKeepWithNext).AsBool());
        EXPECT_EQ(first->ParaPr()->Alignment(), ParagraphAlignment::Center);
        EXPECT_FALSE(first->ParaPr()->Contains(ParaPr::kIstd));
        EXPECT_FALSE(first->ParaPr()->Contains(ParaPr::kRsidP));
    }
}

TEST(NrxRunReaderBaseNestedTest, AParagraphEndingASectionLeavesTheRestInTheNextSection) {
    Load load(u"<r><t>a</t><p><pPr><sectPr/></pPr><r><t>b</t></r></p><t>c</t></r>");
    ASSERT_EQ(load.small.doc->Count(), 2);
    auto* first = static_cast<Section*>(load.small.doc->FirstChild());
    auto* second = static_cast<Section*>(load.small.doc->LastChild());
    ASSERT_EQ(first->Body()->Count(), 1);
    EXPECT_EQ(load.Nodes(static_cast<CompositeNode*>(first->Body()->FirstChild())), u"a|b");
    ASSERT_EQ(second->Body()->Count(), 1);
    EXPECT_EQ(second->Body()->FirstChild(), load.small.paragraph);
    EXPECT_EQ(load.Nodes(), u"c");
}

TEST(NrxRunReaderBaseNestedTest, ATableInAParagraphTakesTheTextBeforeIt) {
    Load load(u"<r/>");
    load.small.paragraph->ParaPr()->SetAttr(ParaPr::kKeepWithNext, AttrValue::FromBool(true));
    load.Read(u"<r><r><t>a</t></r><tbl><tr><tc><p/></tc><tc><p/></tc></tr></tbl><r><t>c</t></r></r>", {});
    Body* body = load.small.body;
    ASSERT_EQ(body->Count(), 2);
    ASSERT_EQ(body->FirstChild()->NodeType(), NodeType::Table);
    auto* table = static_cast<Tables::Table*>(body->FirstChild());
    Paragraph* cellParagraph = table->FirstRow()->FirstCell()->GetParagraph(0, true);
    EXPECT_EQ(load.Nodes(cellParagraph), u"a");
    EXPECT_TRUE(cellParagraph->ParaPr()->GetDirectAttr(ParaPr::kKeepWithNext).AsBool());
    EXPECT_EQ(body->LastChild(), load.small.paragraph);
    EXPECT_EQ(load.Nodes(), u"c");
    EXPECT_EQ(load.endContainer, load.small.paragraph);
}

TEST(NrxRunReaderBaseNestedTest, ATableWithoutCellsIsDropped) {
    Load load(u"<r><r><t>a</t></r><tbl><tr/></tbl><r><t>c</t></r></r>");
    ASSERT_EQ(load.small.body->Count(), 1);
    EXPECT_EQ(load.Nodes(), u"a|c");

    // A table that stood before the paragraph is not taken for one just read.
    Load earlier(u"<r/>");
    earlier.small.body->PrependChild(MakeRef<Tables::Table>(earlier.small.doc.Get()));
    earlier.Read(u"<r><r><t>a</t></r><tbl/></r>", {});
    EXPECT_EQ(earlier.small.body->Count(), 2);
    EXPECT_EQ(earlier.Nodes(), u"a");
}

TEST(NrxRunReaderBaseNestedTest, BlockContentElsewhere) {
    // A table where no paragraph or content control stands is skipped.
    LoadSettings inBody;
    Load body(u"<r/>");
    inBody.container = body.small.body;
    body.Read(u"<r><tbl><tr><tc><p/></tc></tr></tbl></r>", inBody);
    EXPECT_EQ(body.small.body->Count(), 1);
    ASSERT_EQ(body.warnings->Count(), 1);
    EXPECT_EQ(body.Warning(0), u"Unexpected element 'tbl' is occurred while reading document, ignored.");

    // In an inline content control the table is read into the control and noted as its block.
    Load control(u"<r/>");
    auto sdt = MakeRef<Markup::StructuredDocumentTag>(control.small.doc.Get(), Markup::MarkupLevel::Inline);
    control.small.paragraph->AppendChildForLoad(sdt);
    LoadSettings inControl;
    inControl.container = sdt.Get();
    control.Read(u"<r><tbl><tr><tc><p/></tc></tr></tbl><p><r><t>b</t></r></p></r>", inControl);
    ASSERT_EQ(sdt->Count(), 2);
    EXPECT_EQ(sdt->FirstChild()->NodeType(), NodeType::Table);
    EXPECT_EQ(control.blockInsideControl, sdt->LastChild());
    EXPECT_EQ(control.Nodes(static_cast<CompositeNode*>(sdt->LastChild())), u"b");
}

TEST(NrxRunReaderBaseNestedTest, ABodyInARunIsReadIntoTheStory) {
    Load load(u"<r><r><t>a</t></r><body><p><r><t>b</t></r></p></body><r><t>c</t></r></r>");
    Body* body = load.small.body;
    ASSERT_EQ(body->Count(), 3);
    EXPECT_EQ(load.Nodes(static_cast<CompositeNode*>(body->FirstChild())), u"a");
    EXPECT_EQ(load.Nodes(static_cast<CompositeNode*>(body->FirstChild()->NextSibling())), u"b");
    EXPECT_EQ(load.Nodes(static_cast<CompositeNode*>(body->LastChild())), u"c");

    // An empty paragraph before the body is dropped.
    Load empty(u"<r><body><p><r><t>b</t></r></p></body></r>");
    ASSERT_EQ(empty.small.body->Count(), 2);
    EXPECT_EQ(empty.Nodes(static_cast<CompositeNode*>(empty.small.body->FirstChild())), u"b");

    // Outside a paragraph its children are read as run content.
    Load control(u"<r/>");
    auto sdt = MakeRef<Markup::StructuredDocumentTag>(control.small.doc.Get(), Markup::MarkupLevel::Inline);
    control.small.paragraph->AppendChildForLoad(sdt);
    LoadSettings inControl;
    inControl.container = sdt.Get();
    control.Read(u"<r><body><p><r><t>b</t></r></p></body></r>", inControl);
    ASSERT_EQ(sdt->Count(), 1);
    EXPECT_EQ(control.Nodes(static_cast<CompositeNode*>(sdt->FirstChild())), u"b");
}

}  // namespace
}  // namespace Quiren::Tarnel::WordML
