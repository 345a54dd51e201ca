#include "model/builder/DocumentInserter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/core/Exceptions.h"
#include "model/builder/DocumentBuilder.h"
#include "model/builder/ImportInfoCollector.h"
#include "model/builder/NodeImporter.h"
#include "model/document/Document.h"
#include "model/formatting/ParaPr.h"
#include "model/formatting/SectPr.h"
#include "model/lists/List.h"
#include "model/lists/ListCollection.h"
#include "model/lists/ListEnums.h"
#include "model/nodes/Body.h"
#include "model/nodes/BookmarkStart.h"
#include "model/nodes/HeaderFooter.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"
#include "model/nodes/Section.h"
#include "model/nodes/SectionCollection.h"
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

std::vector<std::string> ParagraphTexts(Document& doc) {
    std::vector<std::string> texts;
    for (Node* node = doc.FirstChild(); node; node = node->NextPreOrder(&doc))
        if (node->NodeType() == NodeType::Paragraph)
            texts.push_back(node->GetText().ToUtf8());
    return texts;
}

// The text before the cursor joins the first inserted paragraph; the text after it stays a
// paragraph of its own after the last inserted one.
TEST(DocumentInserterTest, OneSectionGoesBetweenTheHalvesOfTheCursorParagraph) {
    auto target = MakeRef<Document>();
    DocumentBuilder builder(target.Get());
    builder.Write(u"Head");
    Tarnel::Run* tail = builder.InsertRun(u"Tail");
    builder.MoveTo(tail);
    auto source = DocumentOf({u"one", u"two"});
    Node* first = DocumentInserter::InsertDocument(&builder, source.Get(),
                                                   ImportFormatMode::KeepSourceFormatting, nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetText().ToUtf8(), "Headone\r");
    EXPECT_EQ(ParagraphTexts(*target), (std::vector<std::string>{"Headone\r", "two\r", "Tail\f"}));
}

TEST(DocumentInserterTest, InlineModeJoinsTheLastInsertedParagraphAndTheRest) {
    auto target = MakeRef<Document>();
    DocumentBuilder builder(target.Get());
    builder.Write(u"Head");
    Tarnel::Run* tail = builder.InsertRun(u"Tail");
    builder.MoveTo(tail);
    auto source = DocumentOf({u"one", u"two"});
    auto options = MakeRef<ImportFormatOptions>();
    options->SetInlineMode(true);
    (void)DocumentInserter::InsertDocument(&builder, source.Get(), ImportFormatMode::UseDestinationStyles,
                                           options.Get());
    EXPECT_EQ(ParagraphTexts(*target), (std::vector<std::string>{"Headone\r", "twoTail\f"}));
}

TEST(DocumentInserterTest, SeveralSectionsCannotGoIntoACell) {
    auto target = MakeRef<Document>();
    DocumentBuilder builder(target.Get());
    builder.StartTable();
    builder.InsertCell();
    builder.Write(u"cell");
    builder.EndRow();
    builder.EndTable();
    builder.MoveTo(target->FirstSection()->Body()->GetChild(NodeType::Run, 0, true));
    auto source = DocumentOf({u"a"});
    DocumentBuilder sourceBuilder(source.Get());
    sourceBuilder.MoveToDocumentEnd();
    sourceBuilder.InsertSection(SectionStart::NewPage);
    sourceBuilder.Write(u"b");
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
    auto source = DocumentOf({u"s1"});
    DocumentBuilder sourceBuilder(source.Get());
    sourceBuilder.MoveToDocumentEnd();
    sourceBuilder.InsertSection(SectionStart::Continuous);
    sourceBuilder.Write(u"s2");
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

// What the collector reports about an imported section.
TEST(DocumentInserterTest, CollectorReportsTheImportedBody) {
    auto source = MakeRef<Document>();
    DocumentBuilder builder(source.Get());
    builder.StartTable();
    builder.InsertCell();
    builder.Write(u"c");
    builder.EndRow();
    builder.EndTable();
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

}  // namespace
}  // namespace Quiren::Tarnel
