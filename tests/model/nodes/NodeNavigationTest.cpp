#include <gtest/gtest.h>

#include "base/core/Exceptions.h"

#include "drawing/shapes/Shape.h"
#include "model/markup/StructuredDocumentTag.h"
#include "model/nodes/BookmarkEnd.h"
#include "model/nodes/BookmarkStart.h"
#include "model/nodes/Comment.h"
#include "model/nodes/NodeTestUtil.h"
#include "model/nodes/NodeUtil.h"
#include "model/nodes/SmartTag.h"
#include "model/tables/Cell.h"
#include "model/tables/Row.h"
#include "model/tables/Table.h"

namespace Quiren::Tarnel {
namespace {

using Testing::SmallDocument;

// body: p0 (run a, run b), table (row (cell (p1 (run c)), cell (table2 (row (cell (p2))))))
struct NestedTableDocument : SmallDocument {
    Tarnel::Run* a = nullptr;
    Tarnel::Run* b = nullptr;
    Tables::Table* table = nullptr;
    Tables::Row* row = nullptr;
    Tables::Cell* cell = nullptr;
    Paragraph* p1 = nullptr;
    Tarnel::Run* c = nullptr;
    Tables::Table* inner = nullptr;
    Paragraph* p2 = nullptr;

    NestedTableDocument() {
        DocumentBase* d = doc.Get();
        a = AddRun(u"a");
        b = AddRun(u"b");
        table = body->AppendChildForLoad(MakeRef<Tables::Table>(d));
        row = table->AppendChildForLoad(MakeRef<Tables::Row>(d));
        cell = row->AppendChildForLoad(MakeRef<Tables::Cell>(d));
        p1 = cell->AppendChildForLoad(MakeRef<Paragraph>(d));
        c = p1->AppendChildForLoad(MakeRef<Tarnel::Run>(d, String(u"c")));
        auto* cell2 = row->AppendChildForLoad(MakeRef<Tables::Cell>(d));
        inner = cell2->AppendChildForLoad(MakeRef<Tables::Table>(d));
        auto* innerCell =
            inner->AppendChildForLoad(MakeRef<Tables::Row>(d))->AppendChildForLoad(MakeRef<Tables::Cell>(d));
        p2 = innerCell->AppendChildForLoad(MakeRef<Paragraph>(d));
    }
};

TEST(NodeNavigationTest, PreOrderWalksStopAtTheRoot) {
    NestedTableDocument d;
    EXPECT_EQ(d.b->NextPreOrder(d.paragraph), nullptr);
    EXPECT_EQ(d.b->NextPreOrder(d.body), d.table);
    EXPECT_EQ(d.p2->NextPreOrder(nullptr), nullptr);
    EXPECT_EQ(d.a->PreviousPreOrder(d.paragraph), nullptr);
    EXPECT_EQ(d.a->PreviousPreOrder(d.body), d.paragraph);
    EXPECT_EQ(d.table->PreviousPreOrder(d.body), d.b);
    EXPECT_EQ(d.inner->ParentNode()->PreviousPreOrder(nullptr), d.c);
    // A full walk forwards and back visits the same nodes.
    std::vector<Node*> forward;
    for (Node* n = d.doc->FirstChild(); n; n = n->NextPreOrder(d.doc.Get()))
        forward.push_back(n);
    std::vector<Node*> backward;
    for (Node* n = forward.back(); n; n = n->PreviousPreOrder(d.doc.Get()))
        backward.insert(backward.begin(), n);
    EXPECT_EQ(forward, backward);
    EXPECT_EQ(forward.size(), 15u);
    EXPECT_EQ(d.a->NextPreOrderOfType(nullptr, NodeType::Paragraph), d.p1);
    EXPECT_EQ(d.p2->PreviousPreOrderOfType(nullptr, NodeType::Run), d.c);
}

TEST(NodeNavigationTest, DocumentOrderAndCommonAncestor) {
    NestedTableDocument d;
    SmallDocument other;
    struct Case {
        const char* label;
        const Node* first;
        const Node* second;
        bool above;
    };
    const Case cases[] = {
        {"same node", d.a, d.a, false},
        {"parent and child", d.paragraph, d.a, true},
        {"child and parent", d.a, d.paragraph, false},
        {"siblings", d.a, d.b, true},
        {"siblings reversed", d.b, d.a, false},
        {"across branches", d.c, d.p2, true},
        {"across branches reversed", d.p2, d.a, false},
        {"other document", d.a, other.paragraph, false},
        {"null", d.a, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(Node::IsAbove(c.first, c.second), c.above);
    }
    EXPECT_EQ(Node::GetCommonAncestor(d.a, d.b), d.paragraph);
    EXPECT_EQ(Node::GetCommonAncestor(d.c, d.p2), d.row);
    EXPECT_EQ(Node::GetCommonAncestor(d.a, nullptr), nullptr);
    EXPECT_EQ(Node::GetCommonAncestor(d.a, other.paragraph), nullptr);
    EXPECT_EQ(Node::GetCommonAncestor(d.a, d.a), d.a);
}

TEST(NodeNavigationTest, Ancestors) {
    NestedTableDocument d;
    EXPECT_EQ(d.c->GetAncestor(NodeType::Table), d.table);
    EXPECT_EQ(d.p2->GetAncestor(NodeType::Table), d.inner);
    EXPECT_EQ(d.c->GetAncestor(NodeType::Run), nullptr);
    EXPECT_EQ(d.c->GetAncestorOf<Section>(), d.section);
    EXPECT_EQ(d.c->GetTopmostAncestor(), d.doc.Get());
    EXPECT_TRUE(d.c->IsAncestorNode(d.section));
    EXPECT_FALSE(d.c->IsAncestorNode(d.c));
    EXPECT_THROW(static_cast<void>(d.c->IsAncestorNode(nullptr)), ArgumentNullException);
    EXPECT_FALSE(d.c->IsRemoved());
    auto loose = MakeRef<Tarnel::Run>(d.doc.Get());
    EXPECT_TRUE(loose->IsRemoved());
    EXPECT_EQ(loose->GetTopmostAncestor(), d.doc.Get());
    EXPECT_EQ(d.c->GetNodeId(), u"0.0.0.0.1.0.0");
    EXPECT_EQ(d.b->GetNodeId(), u"1.0.0.0");

    // The story walk stops at a comment even when the comment stands in a table.
    DocumentBase* doc = d.doc.Get();
    auto* comment = d.p1->AppendChildForLoad(MakeRef<Comment>(doc, 1));
    auto* commentParagraph = comment->AppendChildForLoad(MakeRef<Paragraph>(doc));
    auto* run = commentParagraph->AppendChildForLoad(MakeRef<Tarnel::Run>(doc));
    EXPECT_EQ(run->GetStoryAncestor(NodeType::Paragraph), commentParagraph);
    EXPECT_EQ(run->GetStoryAncestor(NodeType::Table), nullptr);
    EXPECT_EQ(run->GetStoryAncestor(NodeType::Any), comment);
    EXPECT_EQ(NodeUtil::GetTable(run), nullptr);
    EXPECT_EQ(NodeUtil::GetTable(d.c), d.table);
    EXPECT_EQ(NodeUtil::GetTable(d.table), d.table);
    EXPECT_FALSE(NodeUtil::AreNodesInSameStory(run, d.c));
    EXPECT_TRUE(NodeUtil::AreNodesInSameStory(d.a, d.c));
}

TEST(NodeNavigationTest, NodeLevelOfMarkers) {
    NestedTableDocument d;
    DocumentBase* doc = d.doc.Get();
    auto inTable = d.table->AppendChildForLoad(MakeRef<BookmarkStart>(doc));
    auto inRow = d.row->AppendChildForLoad(MakeRef<BookmarkStart>(doc));
    auto inBody = d.body->AppendChildForLoad(MakeRef<BookmarkStart>(doc));
    auto inParagraph = d.paragraph->AppendChildForLoad(MakeRef<BookmarkStart>(doc));
    auto inCell = d.cell->AppendChildForLoad(MakeRef<BookmarkStart>(doc));
    auto* sdt =
        d.body->AppendChildForLoad(MakeRef<Markup::StructuredDocumentTag>(doc, Markup::MarkupLevel::Block));
    auto inBlockSdt = sdt->AppendChildForLoad(MakeRef<BookmarkStart>(doc));
    auto* tag = d.paragraph->AppendChildForLoad(MakeRef<Markup::SmartTag>(doc));
    auto inSmartTag = tag->AppendChildForLoad(MakeRef<BookmarkStart>(doc));
    auto detached = MakeRef<BookmarkStart>(doc);
    struct Case {
        const char* label;
        const Node* node;
        int32_t level;
    };
    const Case cases[] = {
        {"document", doc, 0},
        {"section", d.section, 1},
        {"body", d.body, 2},
        {"paragraph", d.paragraph, 3},
        {"table", d.table, 3},
        {"row", d.row, 4},
        {"cell", d.cell, 5},
        {"run", d.a, 6},
        {"marker in table", inTable, 4},
        {"marker in row", inRow, 5},
        {"marker in body", inBody, 3},
        {"marker in paragraph", inParagraph, 6},
        {"marker in cell", inCell, 3},
        {"marker in block content control", inBlockSdt, 3},
        {"marker in smart tag", inSmartTag, 6},
        {"detached marker", detached.Get(), 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.node->NodeLevel(), c.level);
    }
}

TEST(NodeNavigationTest, SiblingsSkippingAnnotationsAndZeroLengthNodes) {
    SmallDocument d;
    DocumentBase* doc = d.doc.Get();
    auto* first = d.paragraph->AppendChildForLoad(MakeRef<BookmarkStart>(doc));
    d.paragraph->AppendChildForLoad(MakeRef<BookmarkStart>(doc));
    auto* run = d.AddRun(u"x");
    auto* last = d.paragraph->AppendChildForLoad(MakeRef<BookmarkStart>(doc));
    EXPECT_TRUE(run->IsFirstNonZeroLengthChild());
    EXPECT_TRUE(run->IsLastNonZeroLengthChild());
    EXPECT_FALSE(last->IsFirstNonZeroLengthChild());
    EXPECT_FALSE(run->IsFirstChild());
    EXPECT_TRUE(first->IsFirstChild());
    EXPECT_EQ(first->NextNonAnnotationSibling(), run);
    EXPECT_EQ(last->PreviousNonAnnotationSibling(), run);
    EXPECT_EQ(run->NextNonAnnotationSibling(), nullptr);
    EXPECT_EQ(first->NextSiblingOfType(NodeType::Run), run);
    EXPECT_EQ(last->PreviousSiblingOfType(NodeType::BookmarkStart), run->PreviousSibling());
    const NodeType types[] = {NodeType::Table, NodeType::Run};
    EXPECT_EQ(first->NextSiblingOfTypes(types), run);
    EXPECT_TRUE(run->HasType(types));
    EXPECT_EQ(d.paragraph->FirstNonAnnotationChild(), run);
    EXPECT_EQ(d.paragraph->LastNonAnnotationChild(), run);
}

TEST(NodeNavigationTest, NonMarkupWalksLookThroughMarkup) {
    // paragraph: run a, smart tag (empty smart tag, run b, smart tag (run c)), run d
    SmallDocument d;
    DocumentBase* doc = d.doc.Get();
    auto* a = d.AddRun(u"a");
    auto* tag = d.paragraph->AppendChildForLoad(MakeRef<Markup::SmartTag>(doc));
    tag->AppendChildForLoad(MakeRef<Markup::SmartTag>(doc));
    auto* b = tag->AppendChildForLoad(MakeRef<Tarnel::Run>(doc, String(u"b")));
    auto* innerTag = tag->AppendChildForLoad(MakeRef<Markup::SmartTag>(doc));
    auto* c = innerTag->AppendChildForLoad(MakeRef<Tarnel::Run>(doc, String(u"c")));
    auto* e = d.AddRun(u"e");
    EXPECT_EQ(a->NextNonMarkupNodeLimited(), b);
    EXPECT_EQ(b->NextNonMarkupNodeLimited(), c);
    EXPECT_EQ(c->NextNonMarkupNodeLimited(), e);
    EXPECT_EQ(e->NextNonMarkupNodeLimited(), nullptr);
    EXPECT_EQ(e->PreviousNonMarkupNodeLimited(), c);
    EXPECT_EQ(b->PreviousNonMarkupNodeLimited(), a);
    EXPECT_EQ(d.paragraph->FirstNonMarkupDescendant(), a);
    EXPECT_EQ(tag->FirstNonMarkupDescendant(), b);
    EXPECT_EQ(tag->LastNonMarkupDescendant(), c);
    EXPECT_EQ(tag->FirstNonMarkupCompositeDescendant(), nullptr);
    EXPECT_FALSE(static_cast<CompositeNode*>(tag->FirstChild())->HasNonMarkupDescendants());
    EXPECT_EQ(NodeUtil::GetFirstNonMarkupNodeInDepthFirstTraverse(tag, false), b);
    EXPECT_EQ(NodeUtil::GetLastNonMarkupNodeInDepthFirstTraverse(tag, false), c);
    EXPECT_EQ(NodeUtil::GetFirstNonMarkupNodeInDepthFirstTraverse(tag, true), nullptr);
    EXPECT_EQ(d.paragraph->FirstMeaningfulParentNode(), d.body);
    EXPECT_EQ(c->FirstNonMarkupParentNode(), d.paragraph);
}

TEST(NodeUtilTest, LengthsAndWhiteSpace) {
    SmallDocument d;
    DocumentBase* doc = d.doc.Get();
    auto bookmark = MakeRef<BookmarkStart>(doc);
    struct Case {
        const char* label;
        Ref<Node> node;
        int32_t length;
        bool whitespace;
    };
    const Case cases[] = {
        {"empty run", MakeRef<Tarnel::Run>(doc), 0, true},
        {"blank run", MakeRef<Tarnel::Run>(doc, String(u" \t\u00A0\u3000")), 4, true},
        {"text run", MakeRef<Tarnel::Run>(doc, String(u" x")), 2, false},
        {"bookmark start", bookmark, 0, true},
        {"paragraph", MakeRef<Paragraph>(doc), 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(NodeUtil::GetLength(c.node.Get()), c.length);
        EXPECT_EQ(NodeUtil::IsWhitespace(c.node.Get()), c.whitespace);
    }
}

TEST(NodeUtilTest, NestingDepthAndIndex) {
    NestedTableDocument d;
    DocumentBase* doc = d.doc.Get();
    auto* shape = d.p1->AppendChildForLoad(MakeRef<Drawing::Shape>(doc));
    auto* inTextBox = shape->AppendChildForLoad(MakeRef<Paragraph>(doc));
    auto* tableInTextBox = shape->AppendChildForLoad(MakeRef<Tables::Table>(doc));
    EXPECT_EQ(NodeUtil::GetNestingLevel(d.p2), 2);
    EXPECT_EQ(NodeUtil::GetNestingLevel(d.c), 1);
    EXPECT_EQ(NodeUtil::GetNestingLevel(d.a), 0);
    EXPECT_EQ(NodeUtil::GetNestingLevel(inTextBox), 0);
    EXPECT_EQ(NodeUtil::GetNestingLevel(tableInTextBox), 1);
    EXPECT_EQ(NodeUtil::GetDepth(d.a), 5);
    EXPECT_EQ(NodeUtil::GetDepth(MakeRef<Tarnel::Run>(doc).Get()), 1);
    EXPECT_EQ(NodeUtil::GetNthParent(d.a, 2), d.body);
    EXPECT_EQ(NodeUtil::GetNthParent(d.a, 0), d.a);
    EXPECT_EQ(NodeUtil::GetNthParent(d.a, 9), nullptr);
    EXPECT_EQ(NodeUtil::GetNodeIndex(d.b), 1);
    EXPECT_EQ(NodeUtil::GetNodeIndex(d.doc.Get()), 0);
    EXPECT_TRUE(NodeUtil::IsAncestorOrSelf(d.a, d.body));
    EXPECT_TRUE(NodeUtil::IsAncestorOrSelf(d.a, d.a));
    EXPECT_FALSE(NodeUtil::IsAncestorOrSelf(d.body, d.a));
    EXPECT_EQ(NodeUtil::GetAncestorOrSelf(d.a, NodeType::Table), d.a);
    EXPECT_EQ(NodeUtil::GetAncestorOrSelf(d.c, NodeType::Table), d.table);
    EXPECT_TRUE(NodeUtil::HasAncestor(d.c, NodeType::Cell));
}

TEST(NodeUtilTest, FindsParagraphsAcrossTablesButNotOutOfTheStory) {
    NestedTableDocument d;
    DocumentBase* doc = d.doc.Get();
    auto* last = d.body->AppendChildForLoad(MakeRef<Paragraph>(doc));
    EXPECT_EQ(NodeUtil::FindNextParagraph(d.paragraph), d.p1);
    EXPECT_EQ(NodeUtil::FindNextParagraph(d.p1), d.p2);
    EXPECT_EQ(NodeUtil::FindNextParagraph(d.p2), last);
    EXPECT_EQ(NodeUtil::FindNextParagraph(last), nullptr);
    EXPECT_EQ(NodeUtil::FindPreviousParagraph(last), d.p2);
    EXPECT_EQ(NodeUtil::FindPreviousParagraph(d.p1), d.paragraph);
    EXPECT_EQ(NodeUtil::FindPreviousParagraph(d.paragraph), nullptr);
}

TEST(NodeUtilTest, InsertsAShapeWhereItFits) {
    SmallDocument d;
    DocumentBase* doc = d.doc.Get();
    auto* run = d.AddRun(u"x");
    auto shape = MakeRef<Drawing::Shape>(doc);
    EXPECT_EQ(NodeUtil::InsertShapeAtCompatibleTreeLevel(shape.Get(), run), shape.Get());
    EXPECT_EQ(run->NextSibling(), shape.Get());
    auto second = MakeRef<Drawing::Shape>(doc);
    try {
        NodeUtil::InsertShapeAtCompatibleTreeLevel(second.Get(), d.section);
        FAIL();
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), u"Parent cannot be null.");
    }
}

TEST(NodeUtilTest, RemovingAContentControlClearsTheDisplacementItCaused) {
    SmallDocument d;
    DocumentBase* doc = d.doc.Get();
    auto block = [&] { return MakeRef<Markup::StructuredDocumentTag>(doc, Markup::MarkupLevel::Block); };
    auto* before = d.body->AppendChildForLoad(MakeRef<BookmarkStart>(doc));
    before->SetDisplacedByCustomXml(DisplacedByType::Next);
    auto* first = d.body->AppendChildForLoad(block());
    auto* inside = first->AppendChildForLoad(MakeRef<BookmarkStart>(doc));
    inside->SetDisplacedByCustomXml(DisplacedByType::Previous);
    auto* second = d.body->AppendChildForLoad(block());
    auto* after = d.body->AppendChildForLoad(MakeRef<BookmarkEnd>(doc));
    after->SetDisplacedByCustomXml(DisplacedByType::Previous);
    EXPECT_TRUE(NodeUtil::HasSdtNodeIgnoringAnnotations(before, true));
    EXPECT_FALSE(NodeUtil::HasSdtNodeIgnoringAnnotations(d.paragraph, true));
    EXPECT_TRUE(NodeUtil::HasSdtNodeIgnoringAnnotations(after, false));
    EXPECT_FALSE(NodeUtil::HasSdtNodeIgnoringAnnotations(nullptr, false));

    // The second control takes the first one's place after it: the marker after it keeps its
    // claim while the control stays.
    Ref<Node> removed = d.body->RemoveChild(first);  // keeps the marker inside alive
    EXPECT_EQ(before->DisplacedByCustomXml(), DisplacedByType::Next);
    EXPECT_EQ(inside->DisplacedByCustomXml(), DisplacedByType::None);
    EXPECT_EQ(after->DisplacedByCustomXml(), DisplacedByType::Previous);
    d.body->RemoveChild(second);
    EXPECT_EQ(before->DisplacedByCustomXml(), DisplacedByType::None);
    EXPECT_EQ(after->DisplacedByCustomXml(), DisplacedByType::None);
    EXPECT_EQ(MakeRef<BookmarkStart>(doc)->DisplacedByCustomXml(), DisplacedByType::None);
}

TEST(NodeUtilTest, TextRotationOfFrames) {
    SmallDocument d;
    auto* run = d.AddRun(u"x");
    EXPECT_EQ(NodeUtil::GetTextRotation(run), 0.0f);
    ParaPr* pr = d.paragraph->ParaPr();
    pr->SetAttr(ParaPr::kFrameTextOrientation, AttrValue::FromEnum(TextOrientation::Upward));
    EXPECT_EQ(NodeUtil::GetTextRotation(run), 0.0f);  // not a frame
    pr->SetAttr(ParaPr::kFrameWidth, AttrValue::FromInt32(1440));
    pr->SetFrameHorizontalAlignment(Drawing::HorizontalAlignment::Center);
    ASSERT_TRUE(pr->IsFloating());
    EXPECT_EQ(NodeUtil::GetTextRotation(run), 270.0f);
    pr->SetAttr(ParaPr::kFrameTextOrientation, AttrValue::FromEnum(TextOrientation::Downward));
    EXPECT_EQ(NodeUtil::GetTextRotation(d.paragraph), 90.0f);
}

}  // namespace
}  // namespace Quiren::Tarnel
