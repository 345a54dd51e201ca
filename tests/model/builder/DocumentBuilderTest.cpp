#include "model/builder/DocumentBuilder.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "fields/core/Field.h"
#include "fields/core/FieldEnd.h"
#include "fields/core/FieldSeparator.h"
#include "fields/core/FieldStart.h"
#include "model/builder/BookmarkUtil.h"
#include "model/builder/TableBuilder.h"
#include "model/document/Document.h"
#include "model/formatting/ParagraphFormat.h"
#include "model/formatting/pagesetup/PageSetup.h"
#include "model/markup/StructuredDocumentTag.h"
#include "model/nodes/Body.h"
#include "model/nodes/BookmarkEnd.h"
#include "model/nodes/BookmarkStart.h"
#include "model/nodes/Footnote.h"
#include "model/nodes/HeaderFooter.h"
#include "model/nodes/HeaderFooterCollection.h"
#include "model/nodes/Run.h"
#include "model/nodes/Section.h"
#include "model/nodes/SectionCollection.h"
#include "model/styles/StyleCollection.h"
#include "model/tables/Cell.h"
#include "model/tables/CellFormat.h"
#include "model/tables/Row.h"
#include "model/tables/Table.h"

namespace Quiren::Tarnel {
namespace {

// The texts of the runs of a paragraph, in order.
std::vector<std::string> RunTexts(const Paragraph* paragraph) {
    std::vector<std::string> texts;
    for (Node* node = paragraph->FirstChild(); node; node = node->NextSibling())
        texts.push_back(node->GetText().ToUtf8());
    return texts;
}

std::vector<std::string> ParagraphTexts(CompositeNode* story) {
    std::vector<std::string> texts;
    for (Node* node = story->FirstChild(); node; node = node->NextSibling())
        texts.push_back(node->NodeType() == NodeType::Paragraph ? node->GetText().ToUtf8() : "<table>");
    return texts;
}

template <typename E, typename F>
void ExpectFailure(F&& action, const char16_t* message) {
    try {
        action();
        ADD_FAILURE() << "no exception";
    } catch (const E& e) {
        EXPECT_EQ(e.Message(), message);
    }
}

// A document whose body holds one paragraph with the single bold run "Hello".
struct HelloDocument {
    Ref<Document> doc = MakeRef<Document>();
    Paragraph* paragraph = doc->FirstSection()->Body()->FirstParagraph();
    HelloDocument() {
        auto run = MakeRef<Tarnel::Run>(doc.Get(), String(u"Hello"));
        run->Font()->SetBold(true);
        paragraph->AppendChild(run.Get());
    }
};

TEST(DocumentBuilderTest, MoveToDocumentEndGivesTheLastSectionABodyWithAParagraph) {
    auto doc = MakeRef<Document>();
    auto second = MakeRef<Section>(doc.Get());
    doc->AppendChild(second);
    DocumentBuilder builder(doc.Get());
    builder.MoveToDocumentEnd();
    ASSERT_NE(second->Body(), nullptr);
    EXPECT_EQ(builder.CurrentParagraph(), second->Body()->LastParagraph());
    EXPECT_EQ(builder.CurrentStory(), second->Body());
    EXPECT_EQ(builder.CurrentNode(), nullptr);

    // A document without sections gets one.
    auto empty = MakeRef<Document>(false);
    DocumentBuilder onEmpty(empty.Get());
    onEmpty.MoveToDocumentEnd();
    ASSERT_NE(empty->LastSection(), nullptr);
    EXPECT_EQ(onEmpty.CurrentStory(), empty->LastSection()->Body());
}

TEST(DocumentBuilderTest, InsertNodeGoesBeforeTheCursor) {
    auto doc = MakeRef<Document>();
    DocumentBuilder builder(doc.Get());
    builder.InsertNode(MakeRef<Tarnel::Run>(doc.Get(), String(u"b")).Get());
    builder.MoveTo(builder.CurrentParagraph()->FirstChild());
    builder.InsertNode(MakeRef<Tarnel::Run>(doc.Get(), String(u"a")).Get());
    builder.MoveToDocumentEnd();
    builder.InsertNode(MakeRef<Tarnel::Run>(doc.Get(), String(u"c")).Get());
    EXPECT_EQ(doc->FirstSection()->Body()->GetText().ToUtf8(), "abc\f");

    auto other = MakeRef<Document>();
    EXPECT_THROW(builder.InsertNode(nullptr), ArgumentNullException);
    EXPECT_THROW(builder.InsertNode(MakeRef<Tarnel::Run>(other.Get(), String(u"x")).Get()),
                 InvalidOperationException);
}

TEST(DocumentBuilderTest, ANewBuilderStandsAtTheEndOfTheEmptyFirstParagraph) {
    DocumentBuilder builder;
    Document* doc = builder.Document();
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(builder.IsAtStartOfParagraph());
    EXPECT_TRUE(builder.IsAtEndOfParagraph());
    EXPECT_EQ(builder.CurrentNode(), nullptr);
    EXPECT_EQ(builder.CurrentParagraph(), doc->FirstSection()->Body()->FirstParagraph());
    EXPECT_EQ(builder.CurrentStory(), doc->FirstSection()->Body());
    EXPECT_EQ(builder.CurrentSection(), doc->FirstSection());
    EXPECT_TRUE(builder.Options()->ContextTableFormatting());
    EXPECT_FALSE(builder.Options()->DesignMode());
}

TEST(DocumentBuilderTest, TheCharacterWalkStopsBetweenCharactersAndTheNextWriteSplitsTheRun) {
    struct Case {
        int32_t index;
        bool atEnd;
        int32_t offset;  // into "Hello" when not at the end
    };
    for (Case c : {Case{0, false, 0}, Case{2, false, 2}, Case{5, true, 0}, Case{-1, true, 0},
                   Case{-2, false, 4}, Case{-6, false, 0}}) {
        SCOPED_TRACE(c.index);
        HelloDocument hello;
        DocumentBuilder builder(hello.doc.Get());
        builder.MoveToParagraph(0, c.index);
        EXPECT_EQ(builder.IsAtEndOfParagraph(), c.atEnd);
        // The move never splits; the run stays whole until something is written.
        EXPECT_EQ(hello.paragraph->Count(), 1);
        if (!c.atEnd) {
            EXPECT_EQ(builder.CurrentNode(), hello.paragraph->FirstChild());
        }
    }

    HelloDocument hello;
    DocumentBuilder builder(hello.doc.Get());
    builder.MoveToParagraph(0, 2);
    builder.Write(u"X");
    EXPECT_EQ(RunTexts(hello.paragraph), (std::vector<std::string>{"He", "X", "llo"}));
    // The captured font is that of the run the cursor stood in, and the split keeps it on both sides.
    for (Node* node = hello.paragraph->FirstChild(); node; node = node->NextSibling())
        EXPECT_TRUE(static_cast<Tarnel::Run*>(node)->Font()->Bold());

    HelloDocument other;
    DocumentBuilder onHello(other.doc.Get());
    ExpectFailure<InvalidOperationException>([&] { onHello.MoveToParagraph(0, 6); },
                                             u"The character index is too large.");
    ExpectFailure<InvalidOperationException>([&] { onHello.MoveToParagraph(0, -7); },
                                             u"The character index is too small.");
    EXPECT_THROW(builder.MoveToParagraph(1, 0), ArgumentOutOfRangeException);
    EXPECT_THROW(builder.MoveToSection(1), ArgumentOutOfRangeException);
}

TEST(DocumentBuilderTest, MoveToTakesParagraphsInlinesAndBlocksAndRefusesTheRest) {
    DocumentBuilder builder;
    Document* doc = builder.Document();
    builder.Write(u"before");
    builder.InsertCell();
    builder.Write(u"cell");
    Tables::Table* table = builder.EndTable();
    Paragraph* first = table->FirstRow()->FirstCell()->FirstParagraph();

    // A block goes to the end of its first paragraph.
    builder.MoveTo(table);
    EXPECT_EQ(builder.CurrentParagraph(), first);
    EXPECT_TRUE(builder.IsAtEndOfParagraph());
    for (Node* node :
         std::initializer_list<Node*>{table->FirstRow(), doc->FirstSection()->Body(), doc->FirstSection()})
        ExpectFailure<InvalidOperationException>([&] { builder.MoveTo(node); },
                                                 u"The node must be a block or an inline.");
    auto detached = MakeRef<Tarnel::Run>(doc, String(u"x"));
    ExpectFailure<ArgumentException>([&] { builder.MoveTo(detached.Get()); }, u"Parent cannot be null.");
    EXPECT_THROW(builder.MoveTo(nullptr), ArgumentNullException);
    EXPECT_EQ(builder.CurrentParagraph(), first);

    // A bookmark start between blocks leads to the start of the next paragraph.
    auto start = MakeRef<BookmarkStart>(doc);
    start->SetName(u"b");
    doc->FirstSection()->Body()->InsertBefore(start.Get(), table);
    builder.MoveTo(start.Get());
    EXPECT_EQ(builder.CurrentNode(), first->FirstChild());

    // A run removed under the cursor leaves it at the end of its paragraph.
    Node* run = builder.CurrentNode();
    run->Remove();
    EXPECT_TRUE(builder.IsAtEndOfParagraph());
    EXPECT_EQ(builder.CurrentParagraph(), first);
}

TEST(DocumentBuilderTest, MoveToBookmarkIgnoresCaseAndAnUnknownNameMovesNothing) {
    HelloDocument hello;
    auto start = MakeRef<BookmarkStart>(hello.doc.Get());
    start->SetName(u"Mark");
    hello.paragraph->PrependChild(start.Get());
    hello.paragraph->AppendChild(MakeRef<BookmarkEnd>(hello.doc.Get(), String(u"Mark")).Get());
    DocumentBuilder builder(hello.doc.Get());
    builder.MoveToDocumentEnd();
    builder.SetItalic(true);

    EXPECT_FALSE(builder.MoveToBookmark(u"nothing"));
    EXPECT_TRUE(builder.IsAtEndOfParagraph());
    EXPECT_TRUE(builder.Italic());

    ASSERT_TRUE(builder.MoveToBookmark(u"MARK"));
    EXPECT_EQ(builder.CurrentNode(), start->NextSibling());
    EXPECT_TRUE(builder.Bold());
    ASSERT_TRUE(builder.MoveToBookmark(u"mark", false, true));
    EXPECT_TRUE(builder.IsAtEndOfParagraph());
    EXPECT_THROW(builder.MoveToBookmark(String()), ArgumentNullException);
}

TEST(DocumentBuilderTest, MoveToHeaderFooterCreatesTheMissingStoryWithOneEmptyParagraph) {
    DocumentBuilder builder;
    Section* section = builder.CurrentSection();
    ASSERT_EQ(section->HeadersFooters()->HeaderFirst(), nullptr);
    builder.MoveToHeaderFooter(HeaderFooterType::HeaderFirst);
    HeaderFooter* header = section->HeadersFooters()->HeaderFirst();
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->Count(), 1);
    EXPECT_EQ(builder.CurrentStory(), header);
    EXPECT_TRUE(builder.IsAtEndOfParagraph());
    ExpectFailure<InvalidOperationException>(
        [&] { builder.MoveToHeaderFooter(static_cast<HeaderFooterType>(9)); },
        u"Unknown header or footer type.");
}

// A 3×3 table with a column bookmark from the start of row 0 over columns 2..1, ending after the
// table.
struct ColumnBookmarkTable {
    DocumentBuilder builder;
    Tables::Table* table;
    Ref<BookmarkStart> start;
    Ref<BookmarkEnd> end;
    ColumnBookmarkTable() {
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                builder.InsertCell();
                builder.Write(String::FromUtf8(std::to_string(row) + std::to_string(column)));
            }
            builder.EndRow();
        }
        table = builder.EndTable();
        Document* doc = builder.Document();
        start = MakeRef<BookmarkStart>(doc);
        start->SetName(u"col");
        start->SetFirstColumn(2);
        start->SetLastColumn(1);
        table->FirstRow()->FirstCell()->FirstParagraph()->PrependChild(start.Get());
        end = MakeRef<BookmarkEnd>(doc, String(u"col"));
        doc->FirstSection()->Body()->LastParagraph()->AppendChild(end.Get());
    }
};

TEST(DocumentBuilderTest, AColumnBookmarkEndingAfterItsTableResolvesItsLastCellInTheLastRow) {
    ColumnBookmarkTable fixture;
    EXPECT_EQ(BookmarkUtil::GetColumnBookmarkTable(fixture.start.Get(), fixture.end.Get()), fixture.table);
    Tables::Cell* first = BookmarkUtil::GetColumnBookmarkFirstCell(fixture.start.Get(), fixture.end.Get());
    Tables::Cell* last = BookmarkUtil::GetColumnBookmarkLastCell(fixture.start.Get(), fixture.end.Get());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(first->GetText().ToUtf8(), "01\a");
    EXPECT_EQ(last->GetText().ToUtf8(), "22\a");

    ASSERT_TRUE(fixture.builder.MoveToBookmark(u"col", false, true));
    EXPECT_EQ(fixture.builder.CurrentParagraph(), last->FirstParagraph());
    EXPECT_TRUE(fixture.builder.IsAtEndOfParagraph());
    ASSERT_TRUE(fixture.builder.MoveToBookmark(u"col"));
    EXPECT_EQ(fixture.builder.CurrentParagraph(), first->FirstParagraph());

    // A column beyond the cells of the row gives none.
    fixture.start->SetLastColumn(7);
    EXPECT_EQ(BookmarkUtil::GetColumnBookmarkLastCell(fixture.start.Get(), fixture.end.Get()), nullptr);
}

TEST(DocumentBuilderTest, MoveToMergeFieldDeletesTheFieldAndTheCursorTakesItsPlace) {
    auto doc = MakeRef<Document>();
    Paragraph* paragraph = doc->FirstSection()->Body()->FirstParagraph();
    auto add = [&](Ref<Node> node) { paragraph->AppendChild(node.Get()); };
    add(MakeRef<Tarnel::Run>(doc.Get(), String(u"a")));
    add(MakeRef<Fields::FieldStart>(doc.Get(), Fields::FieldType::FieldMergeField));
    add(MakeRef<Tarnel::Run>(doc.Get(), String(u" MERGEFIELD Name ")));
    add(MakeRef<Fields::FieldSeparator>(doc.Get(), Fields::FieldType::FieldMergeField));
    add(MakeRef<Tarnel::Run>(doc.Get(), String(u"«Name»")));
    add(MakeRef<Fields::FieldEnd>(doc.Get(), Fields::FieldType::FieldMergeField, true));
    add(MakeRef<Tarnel::Run>(doc.Get(), String(u"b")));

    DocumentBuilder builder(doc.Get());
    EXPECT_FALSE(builder.MoveToMergeField(u"Other"));
    EXPECT_EQ(builder.CurrentNode(), paragraph->FirstChild());
    // Without deleting, the cursor goes after the field end.
    ASSERT_TRUE(builder.MoveToMergeField(u"name", true, false));
    EXPECT_EQ(builder.CurrentNode(), paragraph->LastChild());
    ASSERT_TRUE(builder.MoveToMergeField(u"NAME"));
    builder.Write(u"X");
    EXPECT_EQ(paragraph->GetText().ToUtf8(), "aXb\f");
    EXPECT_THROW(builder.MoveToMergeField(String()), ArgumentNullException);
    EXPECT_THROW(builder.MoveToField(nullptr, true), ArgumentNullException);
}

TEST(DocumentBuilderTest, FontChangesAtAParagraphEndAlsoFormatTheMarkAndPushPopRestoresThem) {
    DocumentBuilder builder;
    Paragraph* paragraph = builder.CurrentParagraph();
    builder.SetBold(true);
    EXPECT_TRUE(paragraph->ParagraphBreakFont()->Bold());
    builder.Write(u"bold");
    EXPECT_TRUE(static_cast<Tarnel::Run*>(paragraph->FirstChild())->Font()->Bold());

    // Inside text only what is written next changes.
    builder.MoveTo(paragraph->FirstChild());
    builder.SetItalic(true);
    EXPECT_TRUE(paragraph->ParagraphBreakRunPr()->GetDirectAttr(RunPr::kItalic).IsNull());
    EXPECT_TRUE(builder.Italic());

    builder.MoveToDocumentEnd();
    builder.Font()->SetSize(20);
    builder.PushFont();
    builder.Font()->SetSize(30);
    builder.Write(u"big");
    builder.PopFont();
    builder.Write(u"back");
    EXPECT_EQ(static_cast<Tarnel::Run*>(paragraph->LastChild())->RunPr()->Size(), 40);
    EXPECT_EQ(paragraph->ParagraphBreakRunPr()->Size(), 40);
    // Pops without a push change nothing.
    builder.PopFont();
    builder.PopRunPr();
    builder.PopParaPr();
    EXPECT_EQ(builder.Font()->Size(), 20);

    // Paragraph formatting goes to the current paragraph.
    builder.ParagraphFormat()->SetAlignment(ParagraphAlignment::Center);
    EXPECT_EQ(paragraph->ParaPr()->Alignment(), ParagraphAlignment::Center);
}

TEST(DocumentBuilderTest, WriteSplitsParagraphsAtEveryLineEnd) {
    DocumentBuilder builder;
    Body* body = builder.Document()->FirstSection()->Body();
    builder.Write(u"a\r\nb\nc");
    EXPECT_EQ(ParagraphTexts(body), (std::vector<std::string>{"a\r", "b\r", "c\f"}));
    builder.Write(u"");
    builder.Writeln(u"d");
    EXPECT_EQ(ParagraphTexts(body), (std::vector<std::string>{"a\r", "b\r", "cd\r", "\f"}));
    builder.Write(u"x\fy");
    EXPECT_EQ(body->LastParagraph()->Count(), 1);
    EXPECT_THROW(builder.Write(String()), ArgumentNullException);

    DocumentBuilder kept;
    kept.SetParagraphBreakCharReplacement(1);
    kept.Write(u"a\rb");
    EXPECT_EQ(RunTexts(kept.CurrentParagraph()), (std::vector<std::string>{"a", "\r", "b"}));
}

TEST(DocumentBuilderTest, ParagraphBreaksAreTrackedAsInsertionsWhileRevisionsAreTracked) {
    DocumentBuilder builder;
    Paragraph* first = builder.CurrentParagraph();
    builder.Writeln(u"a");
    EXPECT_FALSE(first->IsInsertRevision());
    builder.Document()->SetTrackRevisions(true);
    Paragraph* second = builder.CurrentParagraph();
    builder.Writeln(u"b");
    EXPECT_TRUE(second->IsInsertRevision());
    EXPECT_FALSE(builder.CurrentParagraph()->IsInsertRevision());
}

TEST(DocumentBuilderTest, InsertParagraphInsideARunCarriesTheRestIntoTheNewParagraph) {
    HelloDocument hello;
    DocumentBuilder builder(hello.doc.Get());
    builder.MoveToParagraph(0, 2);
    Paragraph* second = builder.InsertParagraph();
    EXPECT_NE(second, hello.paragraph);
    EXPECT_EQ(hello.paragraph->GetText().ToUtf8(), "He\r");
    EXPECT_EQ(second->GetText().ToUtf8(), "llo\f");
    EXPECT_EQ(builder.CurrentNode(), second->FirstChild());
}

TEST(DocumentBuilderTest, InsertParagraphAsWordMovesWhatStandsBeforeTheCursorIntoANewParagraphBefore) {
    HelloDocument hello;
    hello.paragraph->AppendChild(MakeRef<Tarnel::Run>(hello.doc.Get(), String(u" world")).Get());
    DocumentBuilder builder(hello.doc.Get());
    builder.MoveToParagraph(0, 7);
    Paragraph* before = builder.InsertParagraphAsWord();
    EXPECT_EQ(before->NextSibling(), hello.paragraph);
    EXPECT_EQ(before->GetText().ToUtf8(), "Hello w\r");
    EXPECT_EQ(hello.paragraph->GetText().ToUtf8(), "orld\f");
    // The mark takes the formatting of the run before the cursor.
    EXPECT_FALSE(before->ParagraphBreakFont()->Bold());
    EXPECT_EQ(builder.CurrentParagraph(), hello.paragraph);
    EXPECT_EQ(builder.CurrentNode(), hello.paragraph->FirstChild());
}

TEST(DocumentBuilderTest, DeleteRowUnderTheCursorMovesItToTheNextRow) {
    DocumentBuilder builder;
    for (const char16_t* text : {u"r0", u"r1"}) {
        builder.InsertCell();
        builder.Write(String(std::u16string_view(text)));
        builder.EndRow();
    }
    Tables::Table* table = builder.EndTable();
    builder.MoveToCell(0, 0, 0, 0);
    builder.DeleteRow(0, 0);
    EXPECT_EQ(table->Count(), 1);
    EXPECT_EQ(builder.CurrentCell(), table->FirstRow()->FirstCell());
    EXPECT_EQ(builder.CurrentNode()->GetText().ToUtf8(), "r1");
    builder.InsertCell();
    ExpectFailure<InvalidOperationException>([&] { builder.DeleteRow(0, 0); },
                                             u"Cannot delete a table row while building a table.");
    EXPECT_THROW(builder.DeleteRow(5, 0), ArgumentOutOfRangeException);
}

TEST(DocumentBuilderTest, BreaksAndSections) {
    // A page break at the start of a text paragraph gets a paragraph of its own.
    HelloDocument hello;
    DocumentBuilder builder(hello.doc.Get());
    Body* body = hello.doc->FirstSection()->Body();
    builder.InsertBreak(BreakType::PageBreak);
    EXPECT_EQ(ParagraphTexts(body), (std::vector<std::string>{"\f\r", "Hello\f"}));
    // In the middle of a paragraph no paragraph break is added.
    builder.MoveToParagraph(1, 2);
    builder.InsertBreak(BreakType::LineBreak);
    EXPECT_EQ(ParagraphTexts(body), (std::vector<std::string>{"\f\r", "He\vllo\f"}));

    // A new-page section break in the middle of a paragraph opens a section with the rest.
    builder.MoveToDocumentEnd();
    builder.Writeln(u"");
    builder.Write(u"later");
    builder.MoveToParagraph(1, 1);
    hello.doc->FirstSection()->PageSetup()->SetOrientation(Orientation::Landscape);
    builder.InsertBreak(BreakType::SectionBreakNewPage);
    ASSERT_EQ(hello.doc->Sections()->Count(), 2);
    Section* second = hello.doc->LastSection();
    EXPECT_EQ(second->SectPr()->SectionStart(), SectionStart::NewPage);
    EXPECT_EQ(second->SectPr()->Orientation(), Orientation::Landscape);
    EXPECT_EQ(ParagraphTexts(second->Body()), (std::vector<std::string>{"e\vllo\r", "later\f"}));
    EXPECT_EQ(builder.CurrentSection(), second);
    EXPECT_EQ(builder.CurrentNode(), second->Body()->FirstParagraph()->FirstChild());

    builder.MoveToHeaderFooter(HeaderFooterType::HeaderPrimary);
    ExpectFailure<InvalidOperationException>([&] { builder.InsertBreak(BreakType::PageBreak); },
                                             u"Cannot insert the requested break outside of the main story.");
    builder.InsertBreak(BreakType::LineBreak);
    ExpectFailure<InvalidOperationException>([&] { builder.InsertBreak(static_cast<BreakType>(9)); },
                                             u"Unknown break type.");
}

TEST(DocumentBuilderTest, BuildingATableCellByCell) {
    DocumentBuilder builder;
    Body* body = builder.Document()->FirstSection()->Body();
    builder.InsertCell();
    builder.CellFormat()->SetWidth(100);
    builder.Write(u"a");
    ExpectFailure<InvalidOperationException>([&] { builder.InsertBreak(BreakType::PageBreak); },
                                             u"Cannot insert the requested break inside a table.");
    builder.InsertCell();
    builder.Write(u"b");
    Tables::Row* row = builder.EndRow();
    ExpectFailure<InvalidOperationException>([&] { builder.EndRow(); }, u"Cannot end a row in this state.");
    builder.InsertCell();
    builder.EndRow();
    Tables::Table* table = builder.EndTable();

    EXPECT_EQ(ParagraphTexts(body), (std::vector<std::string>{"<table>", "\f"}));
    EXPECT_EQ(body->FirstChild(), table);
    EXPECT_EQ(table->FirstRow(), row);
    EXPECT_EQ(row->Count(), 2);
    EXPECT_EQ(row->GetText().ToUtf8(), "a\ab\a\a");
    // The width set in the first cell carries to the later cells and rows.
    EXPECT_EQ(row->LastCell()->CellFormat()->Width(), 100);
    EXPECT_EQ(table->LastRow()->FirstCell()->CellFormat()->Width(), 100);
    EXPECT_EQ(builder.CurrentParagraph(), body->LastParagraph());
    EXPECT_EQ(builder.CurTableBuilder(), nullptr);
    ExpectFailure<InvalidOperationException>([&] { builder.EndTable(); },
                                             u"Cannot end a table while not building a table.");

    // Writing after EndRow ends the table and writes after it.
    DocumentBuilder implicit;
    implicit.InsertCell();
    implicit.EndRow();
    implicit.Write(u"after");
    EXPECT_EQ(implicit.CurTableBuilder(), nullptr);
    EXPECT_EQ(ParagraphTexts(implicit.Document()->FirstSection()->Body()),
              (std::vector<std::string>{"<table>", "after\f"}));

    // DeleteRow of the only row removes the table.
    builder.MoveToCell(0, 0, 1, 0);
    Ref<Tables::Row> removed = builder.DeleteRow(0, 0);
    EXPECT_EQ(removed->ParentNode(), nullptr);
    EXPECT_EQ(table->Count(), 1);
    builder.DeleteRow(0, 0);
    EXPECT_EQ(ParagraphTexts(body), (std::vector<std::string>{"\f"}));
}

TEST(DocumentBuilderTest, ATableInsideACellNestsThere) {
    DocumentBuilder builder;
    Tables::Cell* outer = builder.InsertCell();
    builder.StartTable();
    builder.InsertCell();
    builder.Write(u"inner");
    Tables::Table* inner = builder.EndTable();
    EXPECT_EQ(inner->ParentNode(), outer);
    builder.InsertCell();
    builder.EndTable();
    EXPECT_EQ(outer->ParentRow()->Count(), 2);
}

TEST(DocumentBuilderTest, ContentControlsAreInlineInTextAndBlockLevelInAnEmptyParagraph) {
    HelloDocument hello;
    DocumentBuilder builder(hello.doc.Get());
    builder.MoveToParagraph(0, 2);
    Markup::StructuredDocumentTag* inlineSdt =
        builder.InsertStructuredDocumentTag(Markup::SdtType::PlainText);
    EXPECT_EQ(inlineSdt->Level(), Markup::MarkupLevel::Inline);
    EXPECT_EQ(inlineSdt->ParentNode(), hello.paragraph);
    EXPECT_TRUE(inlineSdt->IsShowingPlaceholderText());
    EXPECT_EQ(inlineSdt->GetSdtType(), Markup::SdtType::PlainText);
    builder.Write(u"X");
    EXPECT_EQ(inlineSdt->NextSibling()->GetText().ToUtf8(), "X");

    DocumentBuilder empty;
    Body* body = empty.Document()->FirstSection()->Body();
    empty.ParagraphFormat()->SetAlignment(ParagraphAlignment::Right);
    Markup::StructuredDocumentTag* block = empty.InsertStructuredDocumentTag(Markup::SdtType::PlainText);
    EXPECT_EQ(block->Level(), Markup::MarkupLevel::Block);
    EXPECT_EQ(block->ParentNode(), body);
    EXPECT_EQ(body->Count(), 1);
    // The control holds its placeholder's paragraph, formatted as the one it replaced, and the
    // cursor stands at that paragraph's end.
    ASSERT_EQ(block->FirstChild()->NodeType(), NodeType::Paragraph);
    auto* first = static_cast<Paragraph*>(block->FirstChild());
    EXPECT_EQ(first->ParaPr()->Alignment(), ParagraphAlignment::Right);
    EXPECT_EQ(empty.CurrentParagraph(), first);
    EXPECT_TRUE(empty.IsAtEndOfParagraph());
    EXPECT_EQ(empty.CurrentStructuredDocumentTag(), block);
    empty.Write(u"!");
    EXPECT_EQ(block->GetText().ToUtf8(), "Click here to enter text.!\f");

    ExpectFailure<InvalidOperationException>(
        [&] { builder.InsertStructuredDocumentTag(Markup::SdtType::RepeatingSection); },
        u"Repeating section controls can only be inserted around entire paragraphs or rows.");
    ExpectFailure<NotImplementedException>(
        [&] { builder.InsertStructuredDocumentTag(Markup::SdtType::Bibliography); },
        u"Structured document tag of given type cannot be inserted.");
}

TEST(DocumentBuilderTest, AControlInsertedAtTheEndOfABlockControlNestsWithItsLastParagraphFormatting) {
    DocumentBuilder builder;
    builder.ParagraphFormat()->SetAlignment(ParagraphAlignment::Right);
    Markup::StructuredDocumentTag* outer = builder.InsertStructuredDocumentTag(Markup::SdtType::RichText);
    builder.MoveToStructuredDocumentTag(outer, -1);
    ASSERT_TRUE(builder.IsAtEndOfStructuredDocumentTag());
    Markup::StructuredDocumentTag* inner = builder.InsertStructuredDocumentTag(Markup::SdtType::PlainText);
    EXPECT_EQ(inner->Level(), Markup::MarkupLevel::Block);
    EXPECT_EQ(inner->ParentNode(), outer);
    ASSERT_EQ(inner->FirstChild()->NodeType(), NodeType::Paragraph);
    EXPECT_EQ(static_cast<Paragraph*>(inner->FirstChild())->ParaPr()->Alignment(), ParagraphAlignment::Right);
    EXPECT_EQ(outer->GetText().ToUtf8(), "Click here to enter text.\rClick here to enter text.\f");
}

TEST(DocumentBuilderTest, EdgesOfTheCursorStates) {
    // The document end is the body paragraph that holds a note, not the note's text.
    HelloDocument hello;
    auto note = MakeRef<Notes::Footnote>(hello.doc.Get(), Notes::FootnoteType::Footnote);
    hello.paragraph->AppendChild(note.Get());
    note->AppendChild(MakeRef<Paragraph>(hello.doc.Get()).Get());
    DocumentBuilder builder(hello.doc.Get());
    builder.MoveToDocumentEnd();
    EXPECT_EQ(builder.CurrentParagraph(), hello.paragraph);
    EXPECT_TRUE(builder.IsAtEndOfParagraph());

    // Inside an inline control no paragraph can start; at the end of a row-level control no text.
    builder.MoveToParagraph(0, 2);
    Markup::StructuredDocumentTag* sdt = builder.InsertStructuredDocumentTag(Markup::SdtType::RichText);
    builder.MoveToStructuredDocumentTag(sdt, -1);
    EXPECT_TRUE(builder.IsAtEndOfStructuredDocumentTag());
    EXPECT_EQ(builder.CurrentNode(), nullptr);
    EXPECT_EQ(builder.CurrentStructuredDocumentTag(), sdt);
    builder.Write(u"in");
    EXPECT_EQ(sdt->GetText().ToUtf8(), "Click here to enter text.in");
    ExpectFailure<InvalidOperationException>([&] { builder.Writeln(u""); },
                                             u"Cannot insert a node of this type at this location.");

    DocumentBuilder table;
    table.InsertCell();
    Tables::Row* row = table.EndRow();
    table.EndTable();
    auto rowSdt = MakeRef<Markup::StructuredDocumentTag>(table.Document(), Markup::MarkupLevel::Row);
    row->ParentTable()->AppendChild(rowSdt.Get());
    table.MoveToStructuredDocumentTag(rowSdt.Get(), -1);
    ExpectFailure<InvalidOperationException>([&] { table.Write(u"x"); },
                                             u"Cannot insert text at this cursor position.");
}

TEST(DocumentBuilderTest, WithoutContextTableFormattingTheParagraphAfterATableTakesTheFont) {
    for (bool context : {true, false}) {
        auto options = MakeRef<DocumentBuilderOptions>();
        options->SetContextTableFormatting(context);
        DocumentBuilder builder(options.Get());
        builder.InsertCell();
        builder.SetItalic(true);
        builder.EndTable();
        EXPECT_EQ(builder.CurrentParagraph()->ParagraphBreakFont()->Italic(), !context);
    }
}

TEST(DocumentBuilderTest, SettingAnotherDocumentMovesToItsStartAndClearsTheFont) {
    DocumentBuilder builder;
    Ref<Document> first(builder.Document());
    builder.Write(u"x");
    builder.SetBold(true);
    builder.SetDocument(first.Get());
    EXPECT_TRUE(builder.Bold());
    HelloDocument hello;
    builder.SetDocument(hello.doc.Get());
    EXPECT_EQ(builder.CurrentNode(), hello.paragraph->FirstChild());
    EXPECT_TRUE(builder.Bold());  // captured from the run at the cursor
    EXPECT_THROW(builder.SetDocument(nullptr), ArgumentNullException);
}

TEST(DocumentBuilderTest, UnsettledCasesTakeTheSoundReading) {
    // No options: the defaults, so a table keeps the context formatting.
    DocumentBuilder noOptions(static_cast<DocumentBuilderOptions*>(nullptr));
    ASSERT_NE(noOptions.Options(), nullptr);
    EXPECT_TRUE(noOptions.Options()->ContextTableFormatting());
    EXPECT_FALSE(noOptions.Options()->DesignMode());

    // The paragraph format taken before a document change resolves styles in the new document.
    DocumentBuilder builder;
    ParagraphFormat* format = builder.ParagraphFormat();  // owned by the builder, kept across documents
    HelloDocument hello;
    hello.doc->Styles()->Add(StyleType::Paragraph, u"OnlyInTheSecond");
    builder.SetDocument(hello.doc.Get());
    builder.ParagraphFormat()->SetStyleName(u"OnlyInTheSecond");
    EXPECT_EQ(format->StyleName().ToUtf8(), "OnlyInTheSecond");
    EXPECT_EQ(hello.paragraph->ParagraphFormat()->StyleName().ToUtf8(), "OnlyInTheSecond");

    // Inside an inline control that is the last paragraph's only content, no paragraph is moved
    // into the control itself: the new control is an inline one at the cursor.
    HelloDocument inlineHost;
    auto outer = MakeRef<Markup::StructuredDocumentTag>(inlineHost.doc.Get(), Markup::MarkupLevel::Inline);
    outer->AppendChild(MakeRef<Tarnel::Run>(inlineHost.doc.Get(), String(u"in")).Get());
    inlineHost.paragraph->AppendChild(outer.Get());
    DocumentBuilder inside(inlineHost.doc.Get());
    inside.MoveToStructuredDocumentTag(outer.Get(), 0);
    ASSERT_EQ(inside.CurrentStructuredDocumentTag(), outer.Get());
    Markup::StructuredDocumentTag* added = inside.InsertStructuredDocumentTag(Markup::SdtType::RichText);
    EXPECT_EQ(added->Level(), Markup::MarkupLevel::Inline);
    EXPECT_EQ(added->ParentNode(), outer.Get());
    EXPECT_EQ(outer->ParentNode(), inlineHost.paragraph);
    EXPECT_EQ(outer->Level(), Markup::MarkupLevel::Inline);
    EXPECT_EQ(inlineHost.paragraph->ParentNode(), inlineHost.doc->FirstSection()->Body());
}

}  // namespace
}  // namespace Quiren::Tarnel
