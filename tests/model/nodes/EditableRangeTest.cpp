#include "model/nodes/EditableRange.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "model/nodes/RangeTestUtil.h"

namespace Quiren::Tarnel {
namespace {

using Testing::RangeDocument;

TEST(EditableRangeTest, NewStartsTakeTheNextAnnotationIds) {
    RangeDocument d;
    auto first = MakeRef<EditableRangeStart>(d.doc.Get());
    auto second = MakeRef<EditableRangeStart>(d.doc.Get());
    EXPECT_EQ(second->Id(), first->Id() + 1);
    EXPECT_EQ(first->IdInternal(), first->Id());
    EXPECT_EQ(first->ParentIdInternal(), -1);
    first->SetParentIdInternal(5);
    EXPECT_EQ(first->ParentIdInternal(), -1);
    EXPECT_EQ(MakeRef<EditableRangeEnd>(d.doc.Get())->Id(), 0);
    EXPECT_EQ(first->FirstColumn(), 0);
    EXPECT_EQ(first->LastColumn(), -1);
    EXPECT_FALSE(first->IsColumn());
}

TEST(EditableRangeTest, PermissionsExcludeEachOtherThroughTheFacade) {
    RangeDocument d;
    auto start = MakeRef<EditableRangeStart>(d.doc.Get(), 7, String(u"ann"), EditorType::Unspecified);
    Ref<EditableRange> range = start->EditableRange();
    range->SetEditorGroup(EditorType::Everyone);
    EXPECT_EQ(start->SingleUser(), u"");
    EXPECT_EQ(range->EditorGroup(), EditorType::Everyone);
    range->SetSingleUser(u"bob");
    EXPECT_EQ(start->EditorGroup(), EditorType::Unspecified);
    EXPECT_EQ(range->SingleUser(), u"bob");
    // Directly on the node nothing is cleared.
    start->SetEditorGroup(EditorType::Editors);
    EXPECT_EQ(start->SingleUser(), u"bob");
    EXPECT_THROW(EditableRange(nullptr), ArgumentNullException);
}

TEST(EditableRangeTest, PairsByIdAndRemovesWhatExists) {
    RangeDocument d;
    auto start = MakeRef<EditableRangeStart>(d.doc.Get(), 3);
    auto other = MakeRef<EditableRangeStart>(d.doc.Get(), 3);
    auto end = MakeRef<EditableRangeEnd>(d.doc.Get(), 3);
    d.paragraph->AppendChildForLoad(start);
    d.AddRun(u"text");
    d.paragraph->AppendChildForLoad(other);
    d.paragraph->AppendChildForLoad(end);
    EXPECT_EQ(end->EditableRangeStart(), start.Get());
    EXPECT_EQ(other->EditableRange()->EditableRangeEnd(), end.Get());
    start->EditableRange()->Remove();
    EXPECT_EQ(start->ParentNode(), nullptr);
    EXPECT_EQ(end->ParentNode(), nullptr);
    EXPECT_EQ(d.paragraph->GetText(), u"text\f");
    // Without an end, the start alone goes, without error.
    auto lone = MakeRef<EditableRangeStart>(d.doc.Get(), 9);
    d.paragraph->AppendChildForLoad(lone);
    Ref<EditableRange> loneRange = lone->EditableRange();
    EXPECT_EQ(loneRange->EditableRangeEnd(), nullptr);
    loneRange->Remove();
    EXPECT_EQ(lone->ParentNode(), nullptr);
    EXPECT_THROW(static_cast<void>(EditableRangeFinder::FindEditableRangeEnd(nullptr, 1)),
                 ArgumentNullException);
}

}  // namespace
}  // namespace Quiren::Tarnel
