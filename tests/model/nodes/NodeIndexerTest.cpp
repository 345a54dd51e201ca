#include "model/nodes/NodeIndexer.h"

#include <gtest/gtest.h>

#include <string>

#include "base/core/Exceptions.h"
#include "model/nodes/ChunkedString.h"
#include "model/nodes/NodeTestUtil.h"

namespace Quiren::Tarnel {
namespace {

using Testing::SmallDocument;

TEST(NodeIndexerTest, ParagraphOfTwoRunsIndexesRunsAndParagraphEnd) {
    SmallDocument d;
    Tarnel::Run* first = d.AddRun(u"ab");
    Tarnel::Run* second = d.AddRun(u"cd");
    d.AddRun(u"");                                                // contributes nothing, so no entry
    d.body->AppendChildForLoad(MakeRef<Paragraph>(d.doc.Get()));  // so the end text is a paragraph mark
    NodeIndexer indexer(d.paragraph);
    indexer.Update();
    EXPECT_EQ(indexer.Text().AsString(), u"abcd\r");
    ASSERT_EQ(indexer.Positions().Count(), 3);
    EXPECT_EQ(indexer.Positions().GetKey(0), 0);
    EXPECT_EQ(indexer.Positions().GetKey(1), 2);
    EXPECT_EQ(indexer.Positions().GetKey(2), 4);
    EXPECT_EQ(indexer.GetNodeByPosition(1), first);
    EXPECT_EQ(indexer.GetNodeByPosition(3), second);
    EXPECT_EQ(indexer.GetNodeStartByPosition(3), 2);
    EXPECT_EQ(indexer.GetNodeByPosition(4), d.paragraph);
    EXPECT_EQ(indexer.GetNodeByPosition(400), d.paragraph);
}

// Contributes every run whole and gives runs reading "skip" nothing at all.
class WholeRunIndexer : public NodeIndexer {
public:
    using NodeIndexer::NodeIndexer;

protected:
    int32_t OnNode(Node* node) override {
        if (node->NodeType() != NodeType::Run)
            return node->NodeType() == NodeType::Paragraph ? kChildrenOnly : kIndex;
        return node->GetText() == u"skip" ? kSkip : kWholeText;
    }
};

TEST(NodeIndexerTest, ActionsSkipChildrenOnlyAndWholeText) {
    SmallDocument d;
    d.AddRun(u"a");
    d.AddRun(u"skip");
    d.AddRun(u"b");
    WholeRunIndexer indexer(d.paragraph);
    indexer.Update();
    EXPECT_EQ(indexer.Text().AsString(), u"ab");  // no paragraph end under children-only
    EXPECT_EQ(indexer.Positions().Count(), 2);
}

TEST(NodeIndexerTest, EmptyWholeTextContributionFollowedByAnotherFailsDuplicate) {
    SmallDocument d;
    d.AddRun(u"");
    d.AddRun(u"b");
    WholeRunIndexer indexer(d.paragraph);
    try {
        indexer.Update();
        ADD_FAILURE();
    } catch (const ArgumentException& e) {
        EXPECT_EQ(e.Message(), u"duplicate");
    }
}

TEST(NodeIndexerTest, SeveralRootsShareOneText) {
    SmallDocument d;
    d.AddRun(u"ab");
    auto second = MakeRef<Paragraph>(d.doc.Get());
    d.body->AppendChildForLoad(second);
    Tarnel::Run* run = second->AppendChildForLoad(MakeRef<Tarnel::Run>(d.doc.Get(), String(u"xy")));
    NodeIndexer indexer(std::vector<Ref<Node>>{Ref<Node>(d.paragraph), second});
    indexer.Update();
    EXPECT_EQ(indexer.Text().AsString(), u"ab\rxy\f");
    EXPECT_EQ(indexer.GetNodeByPosition(4), run);
    EXPECT_EQ(indexer.RootNode(), second.Get());
}

TEST(NodeIndexerTest, InsertAndUpdateShiftsLaterEntries) {
    SmallDocument d;
    Tarnel::Run* first = d.AddRun(u"ab");
    Tarnel::Run* second = d.AddRun(u"cd");
    d.body->AppendChildForLoad(MakeRef<Paragraph>(d.doc.Get()));
    NodeIndexer indexer(d.paragraph);
    indexer.Update();
    static_cast<void>(indexer.Text());
    EXPECT_EQ(indexer.GetNodeByPosition(2), second);  // cached now; the insert must drop the cache
    indexer.InsertAndUpdate(2, first, u"XY");
    EXPECT_EQ(indexer.Text().AsString(), u"abXYcd\r");
    EXPECT_EQ(indexer.GetNodeByPosition(2), first);
    EXPECT_EQ(indexer.GetNodeByPosition(4), second);
    EXPECT_EQ(indexer.GetNodeStartByPosition(6), 6);
}

TEST(NodeIndexerTest, RangeWalkIndexesTheCoveredNodesAndEndTexts) {
    SmallDocument d;
    d.AddRun(u"ab");
    Tarnel::Run* second = d.AddRun(u"cd");
    Tarnel::Run* third = d.AddRun(u"ef");
    auto next = MakeRef<Paragraph>(d.doc.Get());
    d.body->AppendChildForLoad(next);
    Tarnel::Run* last = next->AppendChildForLoad(MakeRef<Tarnel::Run>(d.doc.Get(), String(u"gh")));

    NodeIndexer within(NodeRange(second, true, third, true));
    within.Update();
    EXPECT_EQ(within.Text().AsString(), u"cdef");
    EXPECT_EQ(within.GetNodeByPosition(2), third);

    NodeIndexer across(NodeRange(third, true, last, true));
    across.Update();
    EXPECT_EQ(across.Text().AsString(), u"ef\rgh");
    EXPECT_EQ(across.GetNodeByPosition(2), d.paragraph);

    // With a root the walk starts at the root and ends at the range end.
    NodeIndexer rooted(NodeRange(third, true, third, true), d.paragraph);
    rooted.Update();
    EXPECT_EQ(rooted.Text().AsString(), u"abcdef");

    // Whole-text and skipped nodes contribute nothing in a range walk.
    WholeRunIndexer whole(NodeRange(second, true, third, true));
    whole.Update();
    EXPECT_EQ(whole.Text().AsString(), u"");
}

TEST(NodeIndexTest, ReplaceChecksKeyAndNeighbours) {
    SmallDocument d;
    Tarnel::Run* run = d.AddRun(u"a");
    auto index = MakeRef<NodeIndex>();
    index->Add(0, Ref<Node>(run));
    index->Add(5, Ref<Node>(run));
    index->Add(9, Ref<Node>(run));
    struct Case {
        int32_t key;
        int32_t newKey;
        const char16_t* parameter;
    };
    for (const Case& c : {Case{5, 0, u"newKey"}, Case{5, 9, u"newKey"}, Case{4, 6, u"key"}}) {
        SCOPED_TRACE(c.newKey);
        try {
            index->Replace(c.key, c.newKey, d.paragraph);
            ADD_FAILURE();
        } catch (const ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.ParamName(), c.parameter);
        }
    }
    index->Replace(5, 8, d.paragraph);
    EXPECT_EQ(index->GetKey(1), 8);
    EXPECT_EQ(index->GetByIndex(1).Get(), d.paragraph);
    index->Shift(7, 100);  // no entry at 7: nothing moves
    index->Shift(8, 2);
    EXPECT_EQ(index->GetKey(0), 0);
    EXPECT_EQ(index->GetKey(1), 10);
    EXPECT_EQ(index->GetKey(2), 11);
}

TEST(ChunkedStringTest, CutsIntoThousandsAndReadsAcrossChunks) {
    std::u16string text;
    for (int i = 0; i < 2500; ++i)
        text.push_back(static_cast<char16_t>(u'a' + i % 26));
    ChunkedString chunks(text);
    ASSERT_EQ(chunks.ChunkCountForTesting(), 3);
    EXPECT_EQ(chunks.ChunkLengthForTesting(0), 1000);
    EXPECT_EQ(chunks.ChunkLengthForTesting(1), 1000);
    EXPECT_EQ(chunks.ChunkLengthForTesting(2), 500);
    EXPECT_EQ(chunks.Length(), 2500);
    EXPECT_EQ(chunks[2499], text[2499]);
    EXPECT_EQ(chunks[5], text[5]);  // below the cached chunk: starts over from the first
    EXPECT_EQ(chunks.Substring(995, 10), String(std::u16string_view(text).substr(995, 10)));
    EXPECT_EQ(chunks.Substring(3, 0), u"");
    EXPECT_THROW(static_cast<void>(chunks[2500]), IndexOutOfRangeException);
    EXPECT_THROW(static_cast<void>(chunks.Substring(2495, 10)), IndexOutOfRangeException);
}

TEST(ChunkedStringTest, InsertAtChunkEndGrowsThatChunk) {
    ChunkedString chunks(std::u16string(2000, u'x'));
    chunks.Insert(1000, u"abc");
    EXPECT_EQ(chunks.ChunkLengthForTesting(0), 1003);
    EXPECT_EQ(chunks.ChunkLengthForTesting(1), 1000);
    EXPECT_EQ(chunks.Length(), 2003);
    EXPECT_EQ(chunks.Substring(999, 5), u"xabcx");
    chunks.Insert(2003, u"!");  // the end belongs to the last chunk
    EXPECT_EQ(chunks[2003], u'!');
    EXPECT_THROW(chunks.Insert(2005, u"?"), IndexOutOfRangeException);
    ChunkedString empty(u"");
    empty.Insert(0, u"z");
    EXPECT_EQ(empty.AsString(), u"z");
}

}  // namespace
}  // namespace Quiren::Tarnel
