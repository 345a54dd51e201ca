#include "model/revisions/MoveRangeRevisionHelper.h"

#include <gtest/gtest.h>

#include "model/markup/StructuredDocumentTag.h"
#include "model/nodes/MoveFromRangeEnd.h"
#include "model/nodes/MoveFromRangeStart.h"
#include "model/revisions/RevisionHandlingContext.h"
#include "model/revisions/RevisionTestUtil.h"
#include "model/revisions/RevisionUtil.h"
#include "model/revisions/records/EditRevision.h"

namespace Quiren::Tarnel::Revisions {
namespace {

using Testing::RevisionDocument;

Ref<MoveRevision> MovedFrom() {
    return MakeRef<MoveRevision>(MoveRevision::kMoveFrom, String(u"A"), Testing::kRevisionDate);
}

Tarnel::Run* MovedRun(Paragraph* paragraph, const char16_t* text) {
    auto* run = paragraph->AppendChildForLoad(
        MakeRef<Tarnel::Run>(paragraph->Document(), String(std::u16string_view(text))));
    run->SetMoveFromRevision(MovedFrom());
    return run;
}

Ref<MoveFromRangeStart> RangeStart(DocumentBase* doc) {
    return MakeRef<MoveFromRangeStart>(doc, 1, String(u"A"), String(u"move1"), Testing::kRevisionDate);
}

Markup::StructuredDocumentTag* AddBlockSdt(RevisionDocument& d) {
    return d.body->AppendChildForLoad(
        MakeRef<Markup::StructuredDocumentTag>(d.doc.Get(), Markup::MarkupLevel::Block));
}

TEST(MoveRangeHandlingTest, RangeStartingAtAParagraphEndBeginsWithTheNextParagraph) {
    RevisionDocument d;
    Paragraph* first = d.AddParagraph({u"x"});
    first->AppendChildForLoad(RangeStart(d.doc.Get()));
    Paragraph* second = d.AddParagraph({});
    MovedRun(second, u"a");
    Paragraph* third = d.AddParagraph({});
    MovedRun(third, u"b");
    third->AppendChildForLoad(MakeRef<MoveFromRangeEnd>(d.doc.Get(), 1));
    Ref<MoveRange> range = MakeRef<MoveRange>(static_cast<MoveFromRangeStart*>(first->LastChild()));
    ASSERT_TRUE(range->IsDefined());
    const MoveRangeRevisionHelper helper(range.Get());
    EXPECT_EQ(helper.TopStartNode(), second);
    EXPECT_EQ(helper.TopEndNode(), third);
    EXPECT_EQ(helper.RangeParent(), d.body);
    EXPECT_FALSE(helper.IsInsideSdt());
    EXPECT_FALSE(helper.IsNonRevisedNodePreserved());
    EXPECT_EQ(helper.EndNode(), third->LastChild());
    EXPECT_TRUE(helper.IsLastParagraph(third));
    EXPECT_FALSE(helper.IsLastParagraph(second));
    EXPECT_TRUE(helper.ContainsMoveRevision(second));
    EXPECT_FALSE(helper.ContainsMoveRevision(first));
}

// Accepting one moved run removes the unmoved content of its range up to the next moved node: a
// content control that only wraps part of the range goes with its paragraph; the paragraph that
// holds the end marker stays.
TEST(MoveRangeHandlingTest, AcceptingOneMoveRemovesAWrappingContentControlOfTheRange) {
    RevisionDocument d;
    Paragraph* first = d.AddParagraph({});
    first->AppendChildForLoad(RangeStart(d.doc.Get()));
    MovedRun(first, u"a");
    const Ref<Markup::StructuredDocumentTag> sdt(AddBlockSdt(d));  // kept to see it go
    auto* wrapped = sdt->AppendChildForLoad(MakeRef<Paragraph>(d.doc.Get()));
    wrapped->AppendChildForLoad(MakeRef<Tarnel::Run>(d.doc.Get(), String(u"b")));
    Paragraph* last = d.AddParagraph({});
    MovedRun(last, u"c");
    last->AppendChildForLoad(MakeRef<MoveFromRangeEnd>(d.doc.Get(), 1));
    d.AddParagraph({u"z"});

    Revision* revision = d.Revisions().Item(0);
    ASSERT_EQ(revision->ParentNode(), first->FirstChild()->NextSibling());
    revision->Accept();
    EXPECT_EQ(sdt->ParentNode(), nullptr);
    EXPECT_EQ(d.Text(), String(u"c\rz"));
}

// Content controls that a move split are nested back into their receiver once it holds no block
// any more, unless something that stays lies between them or an inline control may not nest.
TEST(MoveRangeHandlingTest, SplitContentControlsAreNestedBackWhenNothingStaysBetween) {
    struct Case {
        bool staysBetween;
        bool inlineSdt;
        bool canNestInline;
        bool nested;
    };
    for (const Case c : {Case{false, false, false, true}, Case{true, false, false, false},
                         Case{false, true, false, false}, Case{false, true, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.staysBetween << c.inlineSdt << c.canNestInline);
        RevisionDocument d;
        Markup::StructuredDocumentTag* receiver = AddBlockSdt(d);
        if (c.staysBetween)
            d.AddParagraph({u"stays"});
        Node* moving = nullptr;
        if (c.inlineSdt) {
            Paragraph* holder = d.AddParagraph({});
            moving = holder->AppendChildForLoad(
                MakeRef<Markup::StructuredDocumentTag>(d.doc.Get(), Markup::MarkupLevel::Inline));
            // The paragraph around the inline control goes, so it is no obstacle.
            RevisionHandlingContext context(true, Tarnel::RevisionType::Moving);
            context.AddDelayedNode(holder);
            context.AddSdtNesting(receiver, moving, c.canNestInline);
            const auto plans = RevisionUtil::PlanSdtNesting(context);
            ASSERT_EQ(plans.size(), 1u);
            ASSERT_EQ(plans[0].sdts.size(), 1u);
            EXPECT_EQ(plans[0].sdts[0].second, c.nested);
            continue;
        }
        Markup::StructuredDocumentTag* sdt = AddBlockSdt(d);
        sdt->AppendChildForLoad(MakeRef<Paragraph>(d.doc.Get()))
            ->AppendChildForLoad(MakeRef<Tarnel::Run>(d.doc.Get(), String(u"in")));
        moving = sdt;
        RevisionHandlingContext context(true, Tarnel::RevisionType::Moving);
        context.AddSdtNesting(receiver, moving, c.canNestInline);
        context.AddSdtNesting(d.body, moving, false);  // a second request for the control is ignored
        EXPECT_EQ(context.ParentsForNestedSdts().size(), 1u);
        RevisionUtil::ProcessDelayedNodes(context, d.doc.Get());
        EXPECT_EQ(moving->ParentNode() == receiver, c.nested);
    }
}

}  // namespace
}  // namespace Quiren::Tarnel::Revisions
