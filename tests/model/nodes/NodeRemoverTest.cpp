#include "model/nodes/NodeRemover.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "model/nodes/BookmarkEnd.h"
#include "model/nodes/BookmarkStart.h"
#include "model/nodes/Inline.h"
#include "model/nodes/RangeTestUtil.h"

namespace Quiren::Tarnel {
namespace {

using Testing::RangeDocument;

// Paragraphs A ("Hello") and B ("World") followed by a last paragraph, and the range from the
// middle of A to the middle of B, isolated.
struct TwoParagraphs : RangeDocument {
    Paragraph* a = AddParagraph({u"Hello"});
    Paragraph* b = AddParagraph({u"World"});
    Paragraph* last = AddParagraph({u"end"});
    NodeRange range{DocumentPosition(a->FirstChild(), 2), DocumentPosition(b->FirstChild(), 3)};
    TwoParagraphs() {
        paragraph->Remove();
        paragraph = nullptr;
        range.Isolate();
    }
};

TEST(NodeRemoverTest, JoinToPreviousKeepsTheFirstParagraph) {
    TwoParagraphs d;
    NodeRemover::Remove(d.range, NodeRemover::kJoinToPrevious, false);
    EXPECT_EQ(d.body->Count(), 2);
    EXPECT_EQ(d.body->FirstChild(), d.a);
    EXPECT_EQ(d.a->GetText(), u"Held\r");
}

TEST(NodeRemoverTest, JoinToNextKeepsTheSecondParagraphOrMarksTheFirstDeletedWhenTracking) {
    {
        TwoParagraphs d;
        Ref<Paragraph> b(d.b);
        NodeRemover::Remove(d.range, NodeRemover::kJoinToNext, false);
        EXPECT_EQ(d.body->Count(), 2);
        EXPECT_EQ(d.body->FirstChild(), d.b);
        EXPECT_EQ(d.b->GetText(), u"Held\r");
    }
    TwoParagraphs d;
    d.doc->StartTrackRevisions(String(u""));
    NodeRemover::Remove(d.range, NodeRemover::kJoinToNext, false);
    EXPECT_EQ(d.body->Count(), 3);
    EXPECT_TRUE(d.a->IsDeleteRevision());
    // The removed text stays in place, marked deleted.
    EXPECT_EQ(d.a->GetText(), u"Hello\r");
    EXPECT_EQ(d.b->GetText(), u"World\r");
    EXPECT_FALSE(static_cast<Inline*>(d.a->FirstChild())->IsDeleteRevision());
    EXPECT_TRUE(static_cast<Inline*>(d.a->LastChild())->IsDeleteRevision());
    EXPECT_TRUE(static_cast<Inline*>(d.b->FirstChild())->IsDeleteRevision());
    EXPECT_FALSE(static_cast<Inline*>(d.b->LastChild())->IsDeleteRevision());
}

TEST(NodeRemoverTest, MarkersInsideTheRangeGoWithIt) {
    TwoParagraphs d;
    auto marker = MakeRef<BookmarkEnd>(d.doc.Get(), String(u"m"));
    d.body->InsertAfter(marker.Get(), d.a);
    NodeRemover::Remove(d.range, NodeRemover::kJoinToPrevious, false);
    EXPECT_EQ(d.a->GetText(), u"Held\r");
    EXPECT_EQ(marker->ParentNode(), nullptr);
}

TEST(NodeRemoverTest, WholeParagraphsMergeTheEmptiedLastIntoThePreviousParagraph) {
    RangeDocument d;
    auto* a = d.AddParagraph({u"A"});
    auto* b = d.AddParagraph({u"B"});
    d.AddParagraph({u"tail"});
    NodeRemover::Remove(a, b);
    EXPECT_EQ(d.body->Count(), 2);
    EXPECT_EQ(d.body->FirstChild(), d.paragraph);
}

TEST(NodeRemoverTest, RefusesBadJoinModesColumnRangesAndForeignParents) {
    TwoParagraphs d;
    NodeRemover remover(d.range, NodeRemover::kJoinNone, false);
    try {
        remover.JoinNodes(3);
        ADD_FAILURE();
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), u"joinMode");
    }

    auto* table = d.AddTable(1, 2);
    auto start = MakeRef<BookmarkStart>(d.doc.Get(), String(u"c"));
    start->SetFirstColumn(0);
    static_cast<CompositeNode*>(static_cast<CompositeNode*>(table->FirstChild())->FirstChild())
        ->PrependChild(start.Get());
    try {
        NodeRemover columnRemover(NodeRange(table, true, table, true, start.Get()), 1, false);
        ADD_FAILURE();
    } catch (const ArgumentException& e) {
        EXPECT_EQ(e.Message(), u"Table column bookmark range removal is not supported.");
        EXPECT_EQ(e.ParamName(), u"range");
    }

    try {
        NodeRemover::RemoveSameParent(d.a->FirstChild(), d.b->FirstChild());
        ADD_FAILURE();
    } catch (const ArgumentException& e) {
        EXPECT_EQ(e.Message(), u"Start and end nodes must have the same parent.");
    }
}

TEST(NodeRemoverTest, RemoveSameParentStopsBeforeTheEndNodeOrRunsToTheEnd) {
    RangeDocument d;
    auto* p = d.AddParagraph({u"a", u"b", u"c", u"d"});
    NodeRemover::RemoveSameParent(p->FirstChild(), p->LastChild());
    EXPECT_EQ(p->GetText(), u"d\f");
    NodeRemover::RemoveSameParent(p->FirstChild(), nullptr);
    EXPECT_FALSE(p->HasChildNodes());
    auto* q = d.AddParagraph({u"x", u"y"});
    EXPECT_THROW(NodeRemover::RemoveSameParent(q->LastChild(), q->FirstChild()), ArgumentException);
    EXPECT_EQ(q->Count(), 2);
}

TEST(NodeRemoverTest, RangeRemoveIsolatesAndReturnsTheNodeAfter) {
    RangeDocument d;
    auto* p = d.AddParagraph({u"abcd", u"e"});
    d.AddParagraph({u"last"});
    NodeRange range(DocumentPosition(p->FirstChild(), 1), DocumentPosition(p->FirstChild(), 3));
    Ref<Node> after = range.Remove();
    EXPECT_EQ(p->GetText(), u"ade\r");
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->GetText(), u"d");
}

TEST(NodeRemoverTest, KeepStartBlockEmptiesTheTableAfterABlockMarker) {
    RangeDocument d;
    auto start = MakeRef<BookmarkStart>(d.doc.Get(), String(u"b"));
    d.body->AppendChildForLoad(start);
    auto* table = d.AddTable(2, 2);
    auto* last = d.AddParagraph({u"after"});
    NodeRemover::Remove(NodeRange(start.Get(), true, last, false), NodeRemover::kJoinNone, true);
    ASSERT_EQ(table->ParentNode(), d.body);
    EXPECT_EQ(table->Count(), 1);
    auto* row = static_cast<CompositeNode*>(table->FirstChild());
    EXPECT_EQ(row->Count(), 1);
    auto* cell = static_cast<CompositeNode*>(row->FirstChild());
    EXPECT_EQ(cell->Count(), 1);
    EXPECT_FALSE(static_cast<CompositeNode*>(cell->FirstChild())->HasChildNodes());
    EXPECT_EQ(last->ParentNode(), d.body);
}

}  // namespace
}  // namespace Quiren::Tarnel
