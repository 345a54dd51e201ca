#include "model/nodes/DocumentPosition.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/core/Exceptions.h"
#include "model/nodes/HeaderFooter.h"
#include "model/nodes/NodeRange.h"
#include "model/nodes/NodeRangePosition.h"
#include "model/nodes/RangeTestUtil.h"

namespace Quiren::Tarnel {
namespace {

using Testing::RangeDocument;

struct MoveRecorder : IDocumentPositionListener {
    void NotifyMoved(PositionMoveKind kind) override { kinds.push_back(kind); }
    std::vector<PositionMoveKind> kinds;
};

bool StepForward(DocumentPosition& position, bool stopAtBoundaries, IDocumentPositionListener* listener) {
    return position.Move(nullptr, true, true, true, true, stopAtBoundaries, listener);
}

TEST(DocumentPositionTest, StepsThroughARunThenToTheNextSibling) {
    RangeDocument d;
    auto* run = d.AddRun(u"abcde");
    auto* next = d.AddRun(u"fg");
    DocumentPosition position(run, 3);
    MoveRecorder recorder;
    ASSERT_TRUE(StepForward(position, true, &recorder));
    EXPECT_EQ(position.Offset(), 4);
    ASSERT_TRUE(StepForward(position, true, &recorder));
    EXPECT_EQ(position.Offset(), 5);
    ASSERT_TRUE(StepForward(position, true, &recorder));
    EXPECT_EQ(position.Node(), next);
    EXPECT_EQ(position.Offset(), 0);
    EXPECT_EQ(recorder.kinds,
              (std::vector<PositionMoveKind>{PositionMoveKind::Inside, PositionMoveKind::Inside,
                                             PositionMoveKind::Sibling}));

    // Without boundaries the end of the run is never a stop.
    DocumentPosition unbounded(run, 3);
    ASSERT_TRUE(StepForward(unbounded, false, nullptr));
    EXPECT_EQ(unbounded.Node(), run);
    EXPECT_EQ(unbounded.Offset(), 4);
    ASSERT_TRUE(StepForward(unbounded, false, nullptr));
    EXPECT_EQ(unbounded.Node(), next);
}

TEST(DocumentPositionTest, EmptyParagraphIsPassedAtItsEndAndClimbingWithoutBoundariesGoesOn) {
    RangeDocument d;
    auto* empty = d.AddParagraph({});
    auto* after = d.AddParagraph({u"x"});
    DocumentPosition position(empty, 0);
    MoveRecorder recorder;
    ASSERT_TRUE(position.Move(nullptr, true, true, true, false, true, &recorder));
    EXPECT_EQ(position.Node(), empty);
    EXPECT_TRUE(position.IsEnd());
    EXPECT_EQ(recorder.kinds.back(), PositionMoveKind::StartEnd);

    // From the end of the last run without boundaries: up into the paragraph (reported once, as
    // the move that started it), then on to the next paragraph's start.
    DocumentPosition fromRun = DocumentPosition::CreatePositionAfter(
        d.paragraph->AppendChildForLoad(MakeRef<Tarnel::Run>(d.doc.Get(), String(u"ab"))));
    recorder.kinds.clear();
    ASSERT_TRUE(fromRun.Move(nullptr, true, false, true, false, false, &recorder));
    EXPECT_EQ(fromRun.Node(), empty);
    EXPECT_EQ(recorder.kinds, std::vector<PositionMoveKind>{PositionMoveKind::Above});
    static_cast<void>(after);
}

TEST(DocumentPositionTest, VoidPositionNeedsARoot) {
    RangeDocument d;
    DocumentPosition position;
    try {
        position.Move(nullptr, true, true, true, true, true);
        ADD_FAILURE();
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), u"root");
    }
    ASSERT_TRUE(position.Move(d.body, false, true, true, true, true));
    EXPECT_EQ(position.Node(), d.body);
    EXPECT_TRUE(position.IsEnd());
}

TEST(DocumentPositionTest, MovesStayInsideTheirStoryUnlessAskedToCross) {
    RangeDocument d;
    auto header = MakeRef<HeaderFooter>(d.doc.Get(), HeaderFooterType::HeaderPrimary);
    auto* p = header->AppendChildForLoad(MakeRef<Paragraph>(d.doc.Get()));
    auto* run = p->AppendChildForLoad(MakeRef<Tarnel::Run>(d.doc.Get(), String(u"a")));
    d.section->AppendChildForLoad(header);
    // Up to the paragraph's end; the header is a story node, so without crossing stories the
    // next move fails there, and with it the position reaches the header's end.
    DocumentPosition position = DocumentPosition::CreatePositionAfter(run);
    ASSERT_TRUE(position.Move(nullptr, true, true, false, true, true));
    EXPECT_EQ(position.Node(), p);
    EXPECT_FALSE(position.Move(nullptr, true, true, false, true, true));
    EXPECT_EQ(position.Node(), p);
    ASSERT_TRUE(position.Move(nullptr, true, true, true, true, true));
    EXPECT_EQ(position.Node(), header.Get());
    // Nor does a move descend into a story other than the root.
    DocumentPosition before = DocumentPosition::CreatePositionBefore(header.Get());
    ASSERT_TRUE(before.Move(nullptr, true, true, false, true, true));
    EXPECT_EQ(before.Node(), header.Get());
    EXPECT_TRUE(before.IsEnd());
}

TEST(NodeRangeTest, EmptinessOfRunRanges) {
    RangeDocument d;
    auto* run = d.AddRun(u"abcde");
    auto* next = d.AddRun(u"fg");
    EXPECT_TRUE(NodeRange(DocumentPosition(run, 2), DocumentPosition(run, 2)).IsEmpty());
    EXPECT_FALSE(NodeRange(DocumentPosition(run, 2), DocumentPosition(run, 3)).IsEmpty());
    EXPECT_FALSE(NodeRange(DocumentPosition(run, 5), DocumentPosition(next, 0)).IsEmpty());
    EXPECT_TRUE(NodeRange(DocumentPosition(run, 5), DocumentPosition(run, 5)).IsEmpty());
    EXPECT_TRUE(NodeRange::VoidRange().IsVoid());
    EXPECT_EQ(NodeRange::VoidRange().Document(), nullptr);
}

TEST(NodeRangeTest, BoundsFromNodes) {
    RangeDocument d;
    auto* a = d.AddRun(u"ab");
    auto* b = d.AddRun(u"cd");
    NodeRange excluding(a, false, b, false);
    EXPECT_FALSE(excluding.IsStartIncluded());
    EXPECT_FALSE(excluding.IsEndIncluded());
    EXPECT_EQ(excluding.FirstRangeNode(), b);
    EXPECT_EQ(excluding.GetReferenceNode(), b);
    NodeRange including(a, b);
    EXPECT_TRUE(including.IsStartIncluded());
    EXPECT_TRUE(including.IsEndIncluded());
    EXPECT_EQ(including.FirstRangeNode(), a);
    EXPECT_EQ(including.GetReferenceNode(), d.paragraph);
    EXPECT_EQ(including.GetSameAncestor(NodeType::Paragraph), d.paragraph);
    EXPECT_TRUE(including.IsInSameAncestorOrSelf(NodeType::Body));
}

TEST(NodeRangeTest, IsolateLeavesARunOfExactlyTheRange) {
    RangeDocument d;
    auto* run = d.AddRun(u"abcdefg");
    NodeRange range(DocumentPosition(run, 2), DocumentPosition(run, 5));
    Node* head = range.Isolate();
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->GetText(), u"ab");
    EXPECT_EQ(run->Text(), u"cde");
    EXPECT_EQ(range.Start().Node(), run);
    EXPECT_EQ(range.Start().Offset(), 0);
    EXPECT_EQ(range.End().Node(), run);
    EXPECT_EQ(range.End().Offset(), 3);
    EXPECT_EQ(d.paragraph->GetText(), u"abcdefg\f");
    EXPECT_EQ(d.paragraph->Count(), 3);
}

TEST(NodeRangePositionTest, WalksToTheEndOfTheRange) {
    RangeDocument d;
    auto* a = d.AddRun(u"ab");
    auto* b = d.AddRun(u"c");
    NodeRangePosition cursor(NodeRange(DocumentPosition(a, 1), DocumentPosition(b, 1)));
    std::vector<std::pair<Node*, int32_t>> seen;
    while (cursor.MoveNext(false))
        seen.emplace_back(cursor.CurrentPosition()->Node(), cursor.CurrentPosition()->Offset());
    // (a,2) is the end of a leaf, so the second move of that step goes on to b's start.
    EXPECT_EQ(seen, (std::vector<std::pair<Node*, int32_t>>{{a, 1}, {b, 0}}));
    EXPECT_FALSE(NodeRangePosition(NodeRange::VoidRange()).MoveNext(false));
}

}  // namespace
}  // namespace Quiren::Tarnel
