#include "formats/wordml/StoryRevisionStack.h"

#include <gtest/gtest.h>

#include "model/formatting/RunPr.h"
#include "model/nodes/NodeTestUtil.h"
#include "model/nodes/OfficeMath.h"
#include "model/warnings/WarningInfoCollection.h"

namespace Quiren::Tarnel::WordML {
namespace {

using Revisions::EditRevision;
using Revisions::MoveRevision;

Ref<EditRevision> Edit(int32_t type) {
    return MakeRef<EditRevision>(type, String(u"ann"), DateTime());
}
Ref<MoveRevision> Move(int32_t type) {
    return MakeRef<MoveRevision>(type, String(u"ann"), DateTime());
}

struct Fixture {
    Testing::SmallDocument small;
    Ref<WarningInfoCollection> warnings = MakeRef<WarningInfoCollection>();
    StoryRevisionStack stack{warnings, WarningSource::Docx};

    Ref<RunPr> ApplyToRun() {
        Run* run = small.AddRun(String(u"x"));
        Ref<RunPr> attrs = RunPr::Create();
        stack.Apply(*attrs, *run);
        return attrs;
    }
};

TEST(StoryRevisionStackTest, TextInAnInsertionInsideADeletionCarriesBoth) {
    Fixture f;
    auto deletion = Edit(EditRevision::kDelete);
    auto outer = Edit(EditRevision::kInsert);
    auto inner = Edit(EditRevision::kInsert);
    f.stack.Push(deletion);
    f.stack.Push(outer);
    f.stack.Push(inner);
    Ref<RunPr> attrs = f.ApplyToRun();
    EXPECT_EQ(attrs->DeleteRevision(), deletion.Get());
    EXPECT_EQ(attrs->InsertRevision(), inner.Get());

    EXPECT_EQ(f.stack.Pop(Edit(EditRevision::kInsert).Get()), inner);
    EXPECT_EQ(f.ApplyToRun()->InsertRevision(), outer.Get());
    // Only the kind counts: the deletion passed need not be the one pushed.
    EXPECT_EQ(f.stack.Pop(Edit(EditRevision::kDelete).Get()), deletion);
    EXPECT_EQ(f.stack.Pop(Edit(EditRevision::kDelete).Get()), nullptr);
    EXPECT_EQ(f.stack.Pop(f.small.doc.Get()), nullptr);
}

TEST(StoryRevisionStackTest, ANestedStoryStartsWithNoRevisions) {
    Fixture f;
    EXPECT_FALSE(f.ApplyToRun()->HasRevisions());
    EXPECT_EQ(f.stack.Pop(Edit(EditRevision::kInsert).Get()), nullptr);
    auto insertion = Edit(EditRevision::kInsert);
    f.stack.Push(insertion);
    f.stack.PushStory();
    EXPECT_FALSE(f.ApplyToRun()->HasRevisions());
    f.stack.PopStory();
    EXPECT_EQ(f.ApplyToRun()->InsertRevision(), insertion.Get());
    f.stack.PopStory();
    f.stack.PopStory();  // nothing open: ignored
    EXPECT_FALSE(f.ApplyToRun()->HasRevisions());
    EXPECT_EQ(f.warnings->Count(), 0);
}

TEST(StoryRevisionStackTest, AMoveEndWithoutStartWarnsOnceAndLeavesOtherStartsOpen) {
    Fixture f;
    auto from = Move(0);
    f.stack.Push(from, true);
    EXPECT_EQ(f.stack.Pop(Move(1).Get()), nullptr);
    ASSERT_EQ(f.warnings->Count(), 1);
    Ref<WarningInfo> info = f.warnings->Item(0);
    EXPECT_EQ(info->WarningType(), WarningType::UnexpectedContent);
    EXPECT_EQ(info->Source(), WarningSource::Docx);
    EXPECT_EQ(info->Description(),
              u"The start element of moved content is missed. End element will be ignored.");
    EXPECT_EQ(f.stack.Pop(Move(0).Get()), from);
    EXPECT_EQ(f.warnings->Count(), 1);

    StoryRevisionStack silent(nullptr, WarningSource::WordML);
    silent.PushStory();
    EXPECT_EQ(silent.Pop(Move(0).Get()), nullptr);
}

TEST(StoryRevisionStackTest, AMoveRangeMarksOnlyMathWhileAMoveElementMarksEverything) {
    Fixture f;
    auto rangeFrom = Move(0);
    f.stack.Push(rangeFrom, true);
    f.stack.Push(Move(1), true);
    EXPECT_FALSE(f.ApplyToRun()->HasRevisions());

    auto math = f.small.paragraph->AppendChildForLoad(MakeRef<Math::OfficeMath>(f.small.doc.Get()));
    auto inner = math->AppendChildForLoad(MakeRef<Tarnel::Run>(f.small.doc.Get(), String(u"m")));
    Ref<RunPr> mathAttrs = RunPr::Create();
    f.stack.Apply(*mathAttrs, *inner);
    EXPECT_EQ(mathAttrs->MoveFromRevision(), rangeFrom.Get());
    EXPECT_NE(mathAttrs->MoveToRevision(), nullptr);

    auto element = Move(0);
    f.stack.Push(element, false);
    Ref<RunPr> attrs = f.ApplyToRun();
    EXPECT_EQ(attrs->MoveFromRevision(), element.Get());
    EXPECT_EQ(attrs->MoveToRevision(), nullptr);
}

}  // namespace
}  // namespace Quiren::Tarnel::WordML
