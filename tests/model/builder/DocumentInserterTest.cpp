#include "model/builder/DocumentInserter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/core/Exceptions.h"
#include "model/builder/DocumentBuilder.h"
#include "model/builder/ImportInfoCollector.h"
#include "model/builder/NodeImporter.h"
#include "model/document/Document.h"
#include "model/formatting/Font.h"
#include "model/formatting/ParaPr.h"
#include "model/formatting/SectPr.h"
#include "model/lists/List.h"
#include "model/lists/ListCollection.h"
#include "model/lists/ListEnums.h"
#include "model/markup/StructuredDocumentTag.h"
#include "model/nodes/Body.h"
#include "model/nodes/BookmarkStart.h"
#include "model/nodes/HeaderFooter.h"
#include "model/nodes/NodeCollection.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"
#include "model/nodes/Section.h"
#include "model/nodes/SectionCollection.h"
#include "model/styles/Style.h"
#include "model/styles/StyleCollection.h"
#include "model/tables/Table.h"

namespace Quiren::Tarnel {
namespace {

Ref<Document> DocumentOf(std::initializer_list<const char16_t*> paragraphs) {
    auto doc = MakeRef<Document>();
    DocumentBuilder builder(doc.Get());
    bool first = true;
    for (const char16_t* text : paragraphs) {
        if (!first)
            builder.InsertParagraph();
        builder.Write(String(std::u16string_view(text)));
        first = false;
    }
    return doc;
}

// A document of two sections: `first`, then `second` after a section break of `start`.
Ref<Document> TwoSections(const char16_t* first, const char16_t* second, SectionStart start) {
    auto doc = DocumentOf({first});
    DocumentBuilder builder(doc.Get());
    builder.MoveToDocumentEnd();
    builder.InsertSection(start);
    builder.Write(String(std::u16string_view(second)));
    return doc;
}

void WriteOneCellTable(DocumentBuilder& builder, const char16_t* text) {
    builder.StartTable();
    builder.InsertCell();
    builder.Write(String(std::u16string_view(text)));
    builder.EndRow();
    builder.EndTable();
}

std::vector<std::string> ParagraphTexts(Document& doc) {
    std::vector<std::string> texts;
    for (Node* node = doc.FirstChild(); node; node = node->NextPreOrder(&doc))
        if (node->NodeType() == NodeType::Paragraph)
            texts.push_back(node->GetText().ToUtf8());
    return texts;
}

// The text before the cursor joins the first inserted paragraph; the text after it stays a
// paragraph of its own after the last inserted one, or joins it in inline mode.
TEST(DocumentInserterTest, OneSectionGoesBetweenTheHalvesOfTheCursorParagraph) {
    struct Case {
        ImportFormatMode mode;
        bool inlineMode;
        std::vector<std::string> expected;
    };
    for (const Case& c :
         {Case{ImportFormatMode::KeepSourceFormatting, false, {"Headone\r", "two\r", "Tail\f"}},
          Case{ImportFormatMode::UseDestinationStyles, true, {"Headone\r", "twoTail\f"}}}) {
        SCOPED_TRACE(c.inlineMode);
        auto target = MakeRef<Document>();
        DocumentBuilder builder(target.Get());
        builder.Write(u"Head");
        Tarnel::Run* tail = builder.InsertRun(u"Tail");
        builder.MoveTo(tail);
        auto source = DocumentOf({u"one", u"two"});
        auto options = MakeRef<ImportFormatOptions>();
        options->SetInlineMode(c.inlineMode);
        Node* first = DocumentInserter::InsertDocument(&builder, source.Get(), c.mode, options.Get());
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->GetText().ToUtf8(), "Headone\r");
        EXPECT_EQ(ParagraphTexts(*target), c.expected);
    }
}

TEST(DocumentInserterTest, SeveralSectionsCannotGoIntoACell) {
    auto target = MakeRef<Document>();
    DocumentBuilder builder(target.Get());
    WriteOneCellTable(builder, u"cell");
    builder.MoveTo(target->FirstSection()->Body()->GetChild(NodeType::Run, 0, true));
    auto source = TwoSections(u"a", u"b", SectionStart::NewPage);
    const std::vector<std::string> before = ParagraphTexts(*target);
    try {
        (void)DocumentInserter::InsertDocument(&builder, source.Get(), ImportFormatMode::UseDestinationStyles,
                                               nullptr);
        FAIL() << "expected a refusal";
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), u"You cannot insert document with this content into this location.");
    }
    EXPECT_EQ(ParagraphTexts(*target), before);
    // One section is accepted there.
    auto single = DocumentOf({u"x"});
    (void)DocumentInserter::InsertDocument(&builder, single.Get(), ImportFormatMode::UseDestinationStyles,
                                           nullptr);
    EXPECT_NE(target->FirstSection()->Body()->GetText().IndexOf(u"x\rcell"), -1)
        << target->FirstSection()->Body()->GetText().ToUtf8();
}

// Sections before the source's last become sections before the cursor's; the first of them ends
// with the destination text before the cursor.
TEST(DocumentInserterTest, EarlierSectionsGoBeforeTheCursorSection) {
    auto target = DocumentOf({u"before", u"Cursor"});
    DocumentBuilder builder(target.Get());
    builder.MoveTo(target->LastSection()->Body()->LastParagraph()->FirstChild());
    auto source = TwoSections(u"s1", u"s2", SectionStart::Continuous);
    (void)DocumentInserter::InsertDocument(&builder, source.Get(), ImportFormatMode::UseDestinationStyles,
                                           nullptr);
    ASSERT_EQ(target->Sections()->Count(), 2);
    EXPECT_EQ(target->FirstSection()->Body()->GetText().ToUtf8(), "before\rs1\f");
    EXPECT_EQ(target->LastSection()->Body()->GetText().ToUtf8(), "s2\rCursor\f");
    // The first inserted section takes over the cursor section's start.
    EXPECT_EQ(target->FirstSection()->SectPr()->SectionStart(), SectionStart::NewPage);
}

TEST(DocumentInserterTest, AppendedContinuousSectionStartsANewPageUnlessAskedOtherwise) {
    for (bool newPage : {true, false}) {
        SCOPED_TRACE(newPage);
        auto target = DocumentOf({u"first"});
        auto source = DocumentOf({u"appended"});
        source->FirstSection()->SectPr()->SetAttr(SectPr::kSectionStart,
                                                  AttrValue::FromEnum(SectionStart::Continuous));
        auto options = MakeRef<ImportFormatOptions>();
        options->SetAppendDocumentWithNewPage(newPage);
        target->AppendDocument(source.Get(), ImportFormatMode::KeepSourceFormatting, options.Get());
        ASSERT_EQ(target->Sections()->Count(), 2);
        EXPECT_EQ(target->LastSection()->SectPr()->SectionStart(),
                  newPage ? SectionStart::NewPage : SectionStart::Continuous);
        EXPECT_EQ(target->LastSection()->Body()->GetText().ToUtf8(), "appended\f");
        EXPECT_FALSE(options->SmartStyleBehavior());
    }
    auto target = DocumentOf({u"x"});
    EXPECT_THROW(target->AppendDocument(nullptr, ImportFormatMode::UseDestinationStyles),
                 ArgumentNullException);
}

// Appending with kept source formatting writes the source look into body text; headers and footers
// keep the destination's styles unless asked otherwise.
TEST(DocumentInserterTest, KeptSourceFormattingLeavesHeadersToTheDestinationStyles) {
    for (bool ignoreHeaderFooter : {true, false}) {
        SCOPED_TRACE(ignoreHeaderFooter);
        auto source = MakeRef<Document>();
        Style* heading = source->Styles()->GetByName(u"Heading 1", true);
        heading->Font()->SetSize(27);
        DocumentBuilder builder(source.Get());
        builder.CurrentParagraph()->ParaPr()->SetIstd(heading->Istd());
        builder.Write(u"body");
        builder.MoveToHeaderFooter(HeaderFooterType::HeaderPrimary);
        builder.CurrentParagraph()->ParaPr()->SetIstd(heading->Istd());
        builder.Write(u"header");
        auto target = MakeRef<Document>();
        target->Styles()->GetByName(u"Heading 1", true)->Font()->SetSize(11);
        auto options = MakeRef<ImportFormatOptions>();
        options->SetIgnoreHeaderFooter(ignoreHeaderFooter);
        target->AppendDocument(source.Get(), ImportFormatMode::KeepSourceFormatting, options.Get());
        Section* appended = target->LastSection();
        Paragraph* body = appended->Body()->FirstParagraph();
        auto* header = static_cast<Paragraph*>(
            static_cast<CompositeNode*>(appended->GetChild(NodeType::HeaderFooter, 0, false))->FirstChild());
        EXPECT_FALSE(body->ParaPr()->ContainsKey(ParaPr::kIstd));
        EXPECT_DOUBLE_EQ(static_cast<Tarnel::Run*>(body->FirstChild())->Font()->Size(), 27);
        EXPECT_EQ(header->ParaPr()->ContainsKey(ParaPr::kIstd), ignoreHeaderFooter);
        EXPECT_EQ(static_cast<Tarnel::Run*>(header->FirstChild())->Font()->Size() == 27, !ignoreHeaderFooter);
    }
}

// Without smart style behaviour an inserted paragraph numbered by its style keeps the numbering of
// the style's list, translated into the destination; what the style gives is not repeated.
TEST(DocumentInserterTest, StyleNumberingIsTranslatedWithoutSmartStyleBehavior) {
    auto source = MakeRef<Document>();
    Lists::List* list = source->Lists()->Add(Lists::ListTemplate::NumberDefault);
    Style* numbered = source->Styles()->Add(StyleType::Paragraph, u"Numbered");
    numbered->ParaPr()->SetListId(list->ListId());
    DocumentBuilder sourceBuilder(source.Get());
    sourceBuilder.CurrentParagraph()->ParaPr()->SetIstd(numbered->Istd());
    sourceBuilder.Write(u"first");
    auto target = MakeRef<Document>();
    DocumentBuilder builder(target.Get());
    (void)DocumentInserter::InsertDocument(&builder, source.Get(), ImportFormatMode::UseDestinationStyles,
                                           nullptr);
    Paragraph* inserted = target->FirstSection()->Body()->FirstParagraph();
    ASSERT_EQ(inserted->GetText().ToUtf8(), "first\r");
    EXPECT_FALSE(inserted->ParaPr()->ContainsKey(ParaPr::kListId));
    EXPECT_NE(target->Lists()->GetListByListId(inserted->FetchParaAttr(ParaPr::kListId).AsInt32()), nullptr);
}

// Several sections inserted inside a block content control turn the control into a range.
TEST(DocumentInserterTest, SeveralSectionsInsideAControlTurnItIntoARange) {
    auto target = MakeRef<Document>();
    auto control = MakeRef<Markup::StructuredDocumentTag>(target.Get(), Markup::MarkupLevel::Block);
    target->FirstSection()->Body()->PrependChild(control);
    auto paragraph = MakeRef<Paragraph>(target.Get());
    control->AppendChild(paragraph);
    Tarnel::Run* run = paragraph->AppendChild(MakeRef<Tarnel::Run>(target.Get(), String(u"in")));
    DocumentBuilder builder(target.Get());
    builder.MoveTo(run);
    auto source = TwoSections(u"a", u"b", SectionStart::NewPage);
    (void)DocumentInserter::InsertDocument(&builder, source.Get(), ImportFormatMode::UseDestinationStyles,
                                           nullptr);
    ASSERT_EQ(target->Sections()->Count(), 2);
    EXPECT_EQ(target->GetChildNodes(NodeType::StructuredDocumentTag, true)->Count(), 0);
    EXPECT_EQ(target->GetChildNodes(NodeType::StructuredDocumentTagRangeStart, true)->Count(), 1);
    EXPECT_EQ(target->FirstSection()->Body()->GetText().ToUtf8(), "a\f");
    EXPECT_EQ(target->LastSection()->Body()->GetText().ToUtf8(), "b\rin\r\f");
}

// What the collector reports about an imported section.
TEST(DocumentInserterTest, CollectorReportsTheImportedBody) {
    auto source = MakeRef<Document>();
    DocumentBuilder builder(source.Get());
    WriteOneCellTable(builder, u"c");
    Body* body = source->FirstSection()->Body();
    body->PrependChild(MakeRef<BookmarkStart>(source.Get(), String(u"mark")));
    Lists::List* list = source->Lists()->Add(Lists::ListTemplate::NumberDefault);
    body->LastParagraph()->ParaPr()->SetListId(list->ListId());
    builder.MoveToHeaderFooter(HeaderFooterType::HeaderPrimary);
    builder.Write(u"header");
    Lists::List* other = source->Lists()->Add(Lists::ListTemplate::BulletDefault);
    builder.CurrentParagraph()->ParaPr()->SetListId(other->ListId());

    auto target = MakeRef<Document>();
    auto collector = MakeRef<ImportInfoCollector>();
    NodeImporter importer(source.Get(), target.Get(), ImportFormatMode::UseDestinationStyles);
    (void)importer.ImportNode(source->FirstSection(), true, collector.Get());
    EXPECT_TRUE(collector->IsFirstNodeTable());
    EXPECT_TRUE(collector->IsFirstSection() && collector->IsLastSection());
    EXPECT_TRUE(collector->HasSingleList());
    ASSERT_NE(collector->FirstRun(), nullptr);
    EXPECT_EQ(collector->FirstRun()->Text(), u"c");
    EXPECT_EQ(collector->ImportedParagraphs().size(), 2u);
    EXPECT_FALSE(collector->IsLastNodeSdt());
}

// An empty last section is replaced by the imported one, which takes over its column settings.
TEST(DocumentInserterTest, AnEmptyLastSectionIsReplaced) {
    auto target = MakeRef<Document>();
    target->FirstSection()->SectPr()->SetAttr(SectPr::kColumnsCount, AttrValue::FromInt32(3));
    DocumentBuilder builder(target.Get());
    auto source = DocumentOf({u"only"});
    (void)DocumentInserter::InsertDocument(&builder, source.Get(), ImportFormatMode::UseDestinationStyles,
                                           nullptr);
    ASSERT_EQ(target->Sections()->Count(), 1);
    EXPECT_EQ(target->FirstSection()->SectPr()->GetDirectAttr(SectPr::kColumnsCount).AsInt32(), 3);
    EXPECT_EQ(target->FirstSection()->Body()->GetText().ToUtf8(), "only\r\f");
}

// Inside an inline content control the document becomes runs: cells part by tabs, paragraphs run
// together, sections by a space.
TEST(DocumentInserterTest, InsideAnInlineControlTheDocumentBecomesRuns) {
    auto target = MakeRef<Document>();
    DocumentBuilder builder(target.Get());
    auto control = MakeRef<Markup::StructuredDocumentTag>(target.Get(), Markup::MarkupLevel::Inline);
    target->FirstSection()->Body()->FirstParagraph()->AppendChild(control);
    Tarnel::Run* end = control->AppendChild(MakeRef<Tarnel::Run>(target.Get(), String(u"]")));
    builder.MoveTo(end);
    auto source = TwoSections(u"p1", u"p2", SectionStart::Continuous);
    DocumentBuilder sourceBuilder(source.Get());
    sourceBuilder.MoveToDocumentEnd();
    sourceBuilder.StartTable();
    sourceBuilder.InsertCell();
    sourceBuilder.Write(u"A");
    sourceBuilder.InsertCell();
    sourceBuilder.Write(u"B");
    sourceBuilder.EndRow();
    sourceBuilder.EndTable();
    (void)DocumentInserter::InsertDocument(&builder, source.Get(), ImportFormatMode::KeepSourceFormatting,
                                           nullptr);
    EXPECT_EQ(control->GetText().ToUtf8(), "p1 p2A\tB]");
    EXPECT_EQ(target->FirstSection()->Body()->GetChildNodes(NodeType::Paragraph, true)->Count(), 1);
}

// With sentence spacing adjusted, inserted text that starts with a letter is parted from the word
// before it by a space run formatted as that word; nothing is added after white space.
TEST(DocumentInserterTest, AdjustedSpacingSeparatesWords) {
    for (const char16_t* before : {u"word", u"word "}) {
        auto target = MakeRef<Document>();
        DocumentBuilder builder(target.Get());
        builder.SetBold(true);
        builder.Write(String(std::u16string_view(before)));
        auto source = DocumentOf({u"next"});
        auto options = MakeRef<ImportFormatOptions>();
        options->SetAdjustSentenceAndWordSpacing(true);
        (void)DocumentInserter::InsertDocument(&builder, source.Get(), ImportFormatMode::UseDestinationStyles,
                                               options.Get());
        Paragraph* first = target->FirstSection()->Body()->FirstParagraph();
        EXPECT_EQ(first->GetText().ToUtf8(), "word next\r");
        auto* second = static_cast<Tarnel::Run*>(first->GetChild(NodeType::Run, 1, false));
        if (before[4] == u' ') {
            EXPECT_EQ(second->Text(), u"next");
            continue;
        }
        EXPECT_EQ(second->Text(), u" ");
        EXPECT_TRUE(second->Font()->Bold());
    }
}

// Merged pasted lists: one inserted list paragraph after a list item continues the destination's
// list, and a plain Normal paragraph takes the List Paragraph style.
TEST(DocumentInserterTest, MergedPastedListsContinueTheListBeforeTheCursor) {
    auto target = MakeRef<Document>();
    Lists::List* list = target->Lists()->Add(Lists::ListTemplate::NumberDefault);
    DocumentBuilder builder(target.Get());
    builder.CurrentParagraph()->ParaPr()->SetListId(list->ListId());
    builder.Write(u"item");
    auto source = DocumentOf({u"pasted"});
    auto options = MakeRef<ImportFormatOptions>();
    options->SetMergePastedLists(true);
    builder.MoveToDocumentEnd();
    builder.InsertParagraph();
    builder.CurrentParagraph()->ParaPr()->SetListId(list->ListId());
    Tarnel::Run* rest = builder.InsertRun(u"rest");
    builder.MoveTo(rest);
    (void)DocumentInserter::InsertDocument(&builder, source.Get(), ImportFormatMode::UseDestinationStyles,
                                           options.Get());
    Paragraph* pasted = nullptr;
    for (Node* node = target.Get(); node; node = node->NextPreOrder(target.Get()))
        if (node->NodeType() == NodeType::Paragraph && node->GetText().StartsWith(u"pasted"))
            pasted = static_cast<Paragraph*>(node);
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(pasted->FetchParaAttr(ParaPr::kListId).AsInt32(), list->ListId());
}

}  // namespace
}  // namespace Quiren::Tarnel
