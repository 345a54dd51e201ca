#include "model/nodes/NodeEnumerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/core/Exceptions.h"
#include "model/nodes/BookmarkStart.h"
#include "model/nodes/HeaderFooter.h"
#include "model/nodes/NodeFinder.h"
#include "model/nodes/NodeTraverser.h"
#include "model/nodes/RangeEnumerator.h"
#include "model/nodes/RangeTestUtil.h"

namespace Quiren::Tarnel {
namespace {

using Testing::RangeDocument;

std::u16string Describe(const Node* node) {
    if (node->IsComposite())
        return std::u16string(NodeTypeToString(node->NodeType()).View());
    return std::u16string(node->GetText().View());
}

class EventRecorder : public NodeTraverser {
public:
    using NodeTraverser::NodeTraverser;
    std::vector<std::u16string> events;

protected:
    void OnStartNodeAncestor() override { Record(u"start "); }
    void OnMiddleNodeAncestor() override { Record(u"middle "); }
    void OnEndNodeAncestor() override { Record(u"end "); }
    void OnNonCompositeNode() override { Record(u"leaf "); }

private:
    void Record(std::u16string_view what) {
        std::u16string text(what);
        text += CurrentNode()->IsComposite() ? CurrentNode()->GetText().View().substr(0, 1)
                                             : CurrentNode()->GetText().View();
        events.push_back(text);
    }
};

template <typename Walk>
std::vector<std::u16string> Walked(Walk& walk) {
    std::vector<std::u16string> nodes;
    while (walk.MoveNext())
        nodes.push_back(Describe(walk.CurrentNode()));
    return nodes;
}

TEST(NodeTraverserTest, RaisesOneEventPerNodeFromInsideOneParagraphToInsideAnother) {
    RangeDocument d;
    auto* a = d.AddParagraph({u"A1", u"A2"});
    d.AddParagraph({u"B1"});
    auto* c = d.AddParagraph({u"C1", u"C2"});
    EventRecorder traverser(
        NodeRange(DocumentPosition(a->FirstChild(), 1), DocumentPosition(c->LastChild(), 1)));
    traverser.Traverse();
    EXPECT_EQ(traverser.events, (std::vector<std::u16string>{u"leaf A1", u"leaf A2", u"start A", u"middle B",
                                                             u"end C", u"leaf C1", u"leaf C2"}));
}

TEST(NodeTraverserTest, StopTraverseEndsTheWalk) {
    struct Stopper : EventRecorder {
        using EventRecorder::EventRecorder;
        void OnNonCompositeNode() override {
            EventRecorder::OnNonCompositeNode();
            StopTraverse();
        }
    };
    RangeDocument d;
    auto* a = d.AddParagraph({u"A1", u"A2"});
    Stopper traverser(NodeRange(a, a));
    traverser.Traverse();
    EXPECT_EQ(traverser.events, (std::vector<std::u16string>{u"end A", u"leaf A1"}));
}

TEST(RangeEnumeratorTest, SectionRangeYieldsTheBodyButNeverHeadersOrFooters) {
    RangeDocument d;
    auto header = MakeRef<HeaderFooter>(d.doc.Get(), HeaderFooterType::HeaderPrimary);
    header->AppendChildForLoad(MakeRef<Paragraph>(d.doc.Get()))
        ->AppendChildForLoad(MakeRef<Tarnel::Run>(d.doc.Get(), String(u"header")));
    d.section->InsertBefore(header.Get(), d.body);
    d.AddRun(u"text");
    NodeRange range = NodeRange(d.section, d.section);
    RangeEnumerator walk(range);
    EXPECT_EQ(Walked(walk), (std::vector<std::u16string>{u"Section", u"Body", u"Paragraph", u"text"}));
    // The plain walk never stops on the body either.
    NodeEnumerator plain(range);
    EXPECT_EQ(Walked(plain), (std::vector<std::u16string>{u"Section", u"Paragraph", u"text"}));
}

TEST(NodeEnumeratorTest, RangeEndsExcludeWhatTheyOnlyTouch) {
    RangeDocument d;
    auto* a = d.AddRun(u"a");
    auto* b = d.AddRun(u"b");
    auto* c = d.AddRun(u"c");
    NodeEnumerator walk(NodeRange(a, false, c, false));
    EXPECT_EQ(Walked(walk), std::vector<std::u16string>{u"b"});
    NodeEnumerator nothing(NodeRange(DocumentPosition(b, 0), DocumentPosition(b, 0)));
    EXPECT_FALSE(nothing.MoveNext());
}

TEST(NodeEnumeratorTest, ColumnBookmarkWalkKeepsToItsColumns) {
    RangeDocument d;
    auto* table = d.AddTable(2, 3);
    auto start = MakeRef<BookmarkStart>(d.doc.Get(), String(u"col"));
    start->SetFirstColumn(1);
    start->SetLastColumn(2);
    auto* firstCellParagraph = static_cast<CompositeNode*>(
        static_cast<CompositeNode*>(static_cast<CompositeNode*>(table->FirstChild())->FirstChild())
            ->FirstChild());
    firstCellParagraph->PrependChild(start.Get());
    NodeRange range(table, true, table, true, start.Get());
    ASSERT_TRUE(range.IsTableColumnBookmarkRange());
    EXPECT_EQ(range.FirstTableColumnIndex(), 1);
    EXPECT_EQ(range.LastTableColumnIndex(), 2);
    NodeEnumerator walk(range);
    std::vector<std::u16string> leaves;
    std::vector<std::u16string> all = Walked(walk);
    for (const std::u16string& s : all)
        if (s.size() == 4 && s[0] == u'r')
            leaves.push_back(s);
    EXPECT_EQ(leaves, (std::vector<std::u16string>{u"r0c1", u"r0c2", u"r1c1", u"r1c2"}));
    EXPECT_EQ(all.front(), u"Table");
    EXPECT_EQ(std::count(all.begin(), all.end(), u"Row"), 2);

    // Extraction with behaviour 0 copies a row with only the cells of the columns.
    NodeEnumerator extractor(range);
    ASSERT_TRUE(extractor.MoveNext());
    ASSERT_TRUE(extractor.MoveNext());
    ASSERT_EQ(extractor.CurrentNode()->NodeType(), NodeType::Row);
    Ref<Node> copy = extractor.ExtractCurrentNode(nullptr, 0);
    EXPECT_EQ(copy->GetText(), u"r0c1\ar0c2\a\a");
    try {
        static_cast<void>(extractor.ExtractCurrentNode(nullptr, 2));
        ADD_FAILURE();
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), u"behavior");
    }
}

TEST(NodeEnumeratorTest, ExtractingCutsRunsToTheRangeWithoutChangingTheDocument) {
    RangeDocument d;
    auto* run = d.AddRun(u"abcdef");
    NodeEnumerator walk(NodeRange(DocumentPosition(run, 2), DocumentPosition(run, 4)));
    ASSERT_TRUE(walk.MoveNext());
    EXPECT_EQ(walk.ExtractCurrentNode(nullptr, 0)->GetText(), u"cd");
    EXPECT_EQ(walk.ExtractCurrentNode(nullptr, 1)->GetText(), u"cd");
    EXPECT_EQ(run->Text(), u"abcdef");
}

TEST(NodeFinderTest, AnyFindsEveryNodeContainersFirst) {
    RangeDocument d;
    auto* a = d.AddParagraph({u"x", u"y"});
    auto found = NodeFinder::FindNodes(NodeRange(a, a), {NodeType::Any});
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].Get(), a);
    EXPECT_EQ(NodeFinder::FindNodes(NodeRange(a, a), {NodeType::Run}).size(), 2u);
}

}  // namespace
}  // namespace Quiren::Tarnel
