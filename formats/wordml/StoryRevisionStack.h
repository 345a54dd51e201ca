// The tracked changes open while a story is read. Insertion, deletion and move wrappers push their
// revision when they start and pop it when they end; every inline node added meanwhile receives
// the innermost open revision of each kind. Nested stories (notes, comments, text boxes) are read
// in the middle of the text that refers to them, so each story keeps its own set.
#pragma once

#include <vector>

#include "base/core/Object.h"
#include "model/revisions/records/EditRevision.h"
#include "model/warnings/IWarningCallback.h"
#include "model/warnings/WarningSource.h"

namespace Quiren::Tarnel {
class Node;
class WordAttrCollection;
}  // namespace Quiren::Tarnel

namespace Quiren::Tarnel::WordML {

class StoryRevisionStack {
public:
    struct RevisionStackItem {
        explicit RevisionStackItem(Ref<Revisions::EditRevision> revision, bool isMoveRange = false)
            : Revision(std::move(revision)), IsMoveRange(isMoveRange) {}
        const Ref<Revisions::EditRevision> Revision;
        const bool IsMoveRange;
    };

    class RevisionStack {
    public:
        void PushInsertRevision(RevisionStackItem item) { insert_.push_back(std::move(item)); }
        void PushDeleteRevision(RevisionStackItem item) { delete_.push_back(std::move(item)); }
        void PushMoveToRevision(RevisionStackItem item) { moveTo_.push_back(std::move(item)); }
        void PushMoveFromRevision(RevisionStackItem item) { moveFrom_.push_back(std::move(item)); }

        // Every pop gives null on an empty stack; the readers never pop an insertion or deletion
        // they did not push, but a hostile file must not make that undefined.
        Ref<Revisions::EditRevision> PopInsertRevision() { return Pop(insert_); }
        Ref<Revisions::EditRevision> PopDeleteRevision() { return Pop(delete_); }
        Ref<Revisions::EditRevision> PopMoveToRevision() { return Pop(moveTo_); }
        Ref<Revisions::EditRevision> PopMoveFromRevision() { return Pop(moveFrom_); }

        [[nodiscard]] const RevisionStackItem* PeekInsertRevision() const { return Peek(insert_); }
        [[nodiscard]] const RevisionStackItem* PeekDeleteRevision() const { return Peek(delete_); }
        [[nodiscard]] const RevisionStackItem* PeekMoveToRevision() const { return Peek(moveTo_); }
        [[nodiscard]] const RevisionStackItem* PeekMoveFromRevision() const { return Peek(moveFrom_); }

    private:
        static Ref<Revisions::EditRevision> Pop(std::vector<RevisionStackItem>& stack);
        static const RevisionStackItem* Peek(const std::vector<RevisionStackItem>& stack) {
            return stack.empty() ? nullptr : &stack.back();
        }

        std::vector<RevisionStackItem> insert_;
        std::vector<RevisionStackItem> delete_;
        std::vector<RevisionStackItem> moveTo_;
        std::vector<RevisionStackItem> moveFrom_;
    };

    StoryRevisionStack(Ref<IWarningCallback> warningCallback, WarningSource warningSource)
        : warningCallback_(std::move(warningCallback)), warningSource_(warningSource) {}

    void PushStory() { stories_.emplace_back(); }
    // Does nothing when no story is open.
    void PopStory() {
        if (!stories_.empty())
            stories_.pop_back();
    }

    void Push(Ref<Revisions::EditRevision> revision);
    void Push(Ref<Revisions::MoveRevision> revision, bool isMoveRange);
    // Closes the innermost open revision of the same kind as `revision` and returns it; null when
    // none is open (a missing move start is also reported).
    Ref<Revisions::EditRevision> Pop(const Object* revision);
    // Gives the innermost open revisions to the run attributes of `node`.
    void Apply(WordAttrCollection& runAttrs, const Node& node) const;

private:
    RevisionStack& CurrentStory();

    std::vector<RevisionStack> stories_;
    Ref<IWarningCallback> warningCallback_;
    WarningSource warningSource_;
};

}  // namespace Quiren::Tarnel::WordML
