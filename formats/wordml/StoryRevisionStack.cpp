#include "formats/wordml/StoryRevisionStack.h"

#include "model/formatting/WordAttrCollection.h"
#include "model/nodes/Node.h"
#include "model/warnings/WarningUtil.h"

namespace Quiren::Tarnel::WordML {

using Revisions::EditRevision;
using Revisions::MoveRevision;

Ref<EditRevision> StoryRevisionStack::RevisionStack::Pop(std::vector<RevisionStackItem>& stack) {
    if (stack.empty())
        return nullptr;
    Ref<EditRevision> revision = stack.back().Revision;
    stack.pop_back();
    return revision;
}

StoryRevisionStack::RevisionStack& StoryRevisionStack::CurrentStory() {
    if (stories_.empty())
        PushStory();
    return stories_.back();
}

void StoryRevisionStack::Push(Ref<EditRevision> revision) {
    RevisionStack& story = CurrentStory();
    if (revision->Type() == EditRevision::kDelete)
        story.PushDeleteRevision(RevisionStackItem(std::move(revision)));
    else
        story.PushInsertRevision(RevisionStackItem(std::move(revision)));
}

void StoryRevisionStack::Push(Ref<MoveRevision> revision, bool isMoveRange) {
    RevisionStack& story = CurrentStory();
    const bool moveFrom = revision->Type() == 0;
    RevisionStackItem item(std::move(revision), isMoveRange);
    if (moveFrom)
        story.PushMoveFromRevision(std::move(item));
    else
        story.PushMoveToRevision(std::move(item));
}

Ref<EditRevision> StoryRevisionStack::Pop(const Object* revision) {
    if (stories_.empty())
        return nullptr;
    RevisionStack& story = stories_.back();
    // A move revision is an edit revision too, so it is recognised first.
    if (const auto* move = dynamic_cast<const MoveRevision*>(revision)) {
        Ref<EditRevision> popped =
            move->Type() == 0 ? story.PopMoveFromRevision() : story.PopMoveToRevision();
        if (!popped)
            WarningUtil::Warn(
                warningCallback_.Get(), WarningType::UnexpectedContent, warningSource_,
                String(u"The start element of moved content is missed. End element will be ignored."));
        return popped;
    }
    if (const auto* edit = dynamic_cast<const EditRevision*>(revision))
        return edit->Type() == EditRevision::kDelete ? story.PopDeleteRevision() : story.PopInsertRevision();
    return nullptr;
}

void StoryRevisionStack::Apply(WordAttrCollection& runAttrs, const Node& node) const {
    if (stories_.empty())
        return;
    const RevisionStack& story = stories_.back();
    if (const RevisionStackItem* item = story.PeekDeleteRevision())
        runAttrs.SetDeleteRevision(item->Revision);
    if (const RevisionStackItem* item = story.PeekInsertRevision())
        runAttrs.SetInsertRevision(item->Revision);
    // A move range (as opposed to a move element) marks only the math content it brackets, since
    // math runs are not wrapped in move elements.
    const auto marksNode = [&node](const RevisionStackItem& item) {
        return !item.IsMoveRange || node.GetAncestor(NodeType::OfficeMath) != nullptr;
    };
    if (const RevisionStackItem* item = story.PeekMoveFromRevision(); item && marksNode(*item))
        runAttrs.SetMoveFromRevision(DynamicCast<MoveRevision>(item->Revision));
    if (const RevisionStackItem* item = story.PeekMoveToRevision(); item && marksNode(*item))
        runAttrs.SetMoveToRevision(DynamicCast<MoveRevision>(item->Revision));
}

}  // namespace Quiren::Tarnel::WordML
