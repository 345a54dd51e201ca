#include "model/nodes/RangeBound.h"

#include <gtest/gtest.h>

#include "model/markup/StructuredDocumentTag.h"
#include "model/nodes/BookmarkEnd.h"
#include "model/nodes/BookmarkStart.h"
#include "model/nodes/MarkupLevel.h"
#include "model/nodes/RangeTestUtil.h"

namespace Quiren::Tarnel {
namespace {

using Testing::RangeDocument;

TEST(AnnotationUtilTest, UndisplacedMarkerIsItsOwnBoundNotIncluded) {
    RangeDocument d;
    auto start = MakeRef<BookmarkStart>(d.doc.Get(), String(u"b"));
    d.paragraph->AppendChildForLoad(start);
    Ref<RangeBound> bound = AnnotationUtil::GetAnnotationRangeBound(start.Get(), true);
    EXPECT_EQ(bound->Node(), start.Get());
    EXPECT_FALSE(bound->IsNodeIncluded());
    EXPECT_EQ(bound->DisplacedByType(), DisplacedByType::None);
    EXPECT_EQ(bound->Parent(), d.paragraph);
}

TEST(AnnotationUtilTest, StartDisplacedByTheNextControlBoundsOnItsFirstContent) {
    RangeDocument d;
    auto start = MakeRef<BookmarkStart>(d.doc.Get(), String(u"b"));
    start->SetDisplacedBy(DisplacedByType::Next);
    d.body->AppendChildForLoad(start);
    // No content control follows yet: no bound.
    EXPECT_EQ(AnnotationUtil::GetAnnotationRangeBound(start.Get(), true), nullptr);

    auto control = MakeRef<Markup::StructuredDocumentTag>(d.doc.Get(), Markup::MarkupLevel::Block);
    auto* p = control->AppendChildForLoad(MakeRef<Paragraph>(d.doc.Get()));
    auto* run = p->AppendChildForLoad(MakeRef<Tarnel::Run>(d.doc.Get(), String(u"inside")));
    d.body->AppendChildForLoad(control);
    Ref<RangeBound> bound = AnnotationUtil::GetAnnotationRangeBound(start.Get(), true);
    ASSERT_NE(bound, nullptr);
    EXPECT_EQ(bound->Node(), run);
    EXPECT_TRUE(bound->IsNodeIncluded());
    EXPECT_EQ(bound->DisplacingNode(), control.Get());
    EXPECT_EQ(bound->DisplacedAnnotation(), start.Get());
    EXPECT_EQ(bound->DisplacedByType(), DisplacedByType::Next);
    EXPECT_FALSE(bound->IsAnnotationAChildOfSdt());
    // The bound keeps the neighbours it had after its node is gone.
    run->Remove();
    EXPECT_EQ(bound->Parent(), p);
}

TEST(AnnotationUtilTest, EndDisplacedByPreviousWithoutControlStopsAtTheTextBefore) {
    RangeDocument d;
    auto* run = d.AddRun(u"ab");
    auto end = MakeRef<BookmarkEnd>(d.doc.Get(), String(u"b"));
    end->SetDisplacedBy(DisplacedByType::Previous);
    d.paragraph->AppendChildForLoad(end);
    Ref<RangeBound> bound = AnnotationUtil::GetAnnotationRangeBound(end.Get(), false);
    ASSERT_NE(bound, nullptr);
    EXPECT_EQ(bound->Node(), run);
    EXPECT_TRUE(bound->IsNodeIncluded());
    run->SetText(u"a");
    EXPECT_FALSE(AnnotationUtil::GetAnnotationRangeBound(end.Get(), false)->IsNodeIncluded());
}

TEST(AnnotationUtilTest, DeepestChildDescendsThroughBlocks) {
    RangeDocument d;
    auto* table = d.AddTable(1, 2);
    Node* first = AnnotationUtil::GetDeepestChild(table, true);
    Node* last = AnnotationUtil::GetDeepestChild(table, false);
    EXPECT_EQ(first->GetText(), u"r0c0");
    EXPECT_EQ(last->GetText(), u"r0c1");
    auto* empty = d.AddParagraph({});
    EXPECT_EQ(AnnotationUtil::GetDeepestChild(empty, true), empty);
}

}  // namespace
}  // namespace Quiren::Tarnel
