// A comment: its block-level content stands where the comment is anchored. It is paired with its
// range markers by an id taken from the document's annotation counter; a reply names the id of
// the comment it answers, one level deep.
//
// Dates: DateTime is the local date and time as given; DateTimeUtc is kept apart and the minimum
// date-time means "not defined", in which case the UTC value is derived from DateTime through the
// platform's time zone.
#pragma once

#include <cstdint>

#include "base/core/DateTime.h"
#include "base/core/OwnedObject.h"
#include "base/core/String.h"
#include "model/nodes/CommentReaction.h"
#include "model/nodes/INodeWithAnnotationId.h"
#include "model/nodes/InlineStory.h"
#include "model/nodes/NodeClass.h"
#include "model/revisions/records/ITrackableNode.h"

namespace Quiren::Tarnel {

class CommentCollection;

class Comment
    : public CompositeNodeOf<Comment, InlineStory, NodeType::Comment, &DocumentVisitor::VisitCommentStart,
                             &DocumentVisitor::VisitCommentEnd>,
      public INodeWithAnnotationId,
      public Revisions::IMoveTrackableNode {
public:
    // Takes the document's next annotation id; empty author and initial, minimum date-time.
    explicit Comment(DocumentBase* document);
    // As above, with the author, the initial (ArgumentNullException "Author"/"Initial" for null) and
    // the local date-time; the comment's own font takes the CommentReference style.
    Comment(DocumentBase* document, const String& author, const String& initial, DateTime dateTime);
    // Readers: the id as found, nothing else set.
    Comment(DocumentBase* document, int32_t id);
    ~Comment() override;

    // Setting the id or the parent id marks the document changed.
    [[nodiscard]] int32_t Id() const noexcept { return id_; }
    void SetId(int32_t value);
    // The id of the comment this one answers; -1 for a top-level comment.
    [[nodiscard]] int32_t ParentId() const noexcept { return parentId_; }
    void SetParentId(int32_t value);

    [[nodiscard]] const String& Author() const noexcept { return author_; }
    void SetAuthor(const String& value);
    [[nodiscard]] const String& Initial() const noexcept { return initial_; }
    void SetInitial(const String& value);

    [[nodiscard]] Quiren::DateTime DateTime() const noexcept { return dateTime_; }
    // Stores the value; a defined UTC value follows it (the minimum value undefines it).
    void SetDateTime(Quiren::DateTime value);
    // The stored UTC value when defined, else DateTime in UTC (the minimum value stays minimum).
    [[nodiscard]] Quiren::DateTime DateTimeUtc() const;
    void SetDateTimeUtc(Quiren::DateTime value) noexcept { dateTimeUtc_ = value; }
    [[nodiscard]] bool IsDateTimeUtcDefined() const noexcept {
        return dateTimeUtc_ != Quiren::DateTime::MinValue();
    }
    // DateTime without any UTC update, for readers.
    [[nodiscard]] Quiren::DateTime LocalDateTime() const noexcept { return dateTime_; }
    void SetLocalDateTime(Quiren::DateTime value) noexcept { dateTime_ = value; }

    [[nodiscard]] bool Done() const noexcept { return done_; }
    void SetDone(bool value) noexcept { done_ = value; }
    [[nodiscard]] int32_t DurableId() const noexcept { return durableId_; }
    void SetDurableId(int32_t value) noexcept { durableId_ = value; }
    [[nodiscard]] bool IsIntelligentPlaceholder() const noexcept { return isIntelligentPlaceholder_; }
    void SetIsIntelligentPlaceholder(bool value) noexcept { isIntelligentPlaceholder_ = value; }

    // Reactions read from a file; null when there are none.
    [[nodiscard]] CommentReactionCollection* Reactions() const noexcept { return reactions_.Get(); }
    void SetReactions(Ref<CommentReactionCollection> value) noexcept { reactions_ = std::move(value); }
    [[nodiscard]] bool HasReactions() const noexcept { return reactions_ && reactions_->Count() > 0; }

    // The comment this one answers: the first comment of the document whose Id is ParentId; null
    // for a top-level comment or when there is none.
    [[nodiscard]] Comment* Ancestor() const;
    // The live replies, in document order; made on first use and kept.
    [[nodiscard]] CommentCollection* Replies();

    // Adds a reply after this comment's last reply and, when this comment has range markers, range
    // markers for it next to them. InvalidOperationException "Cannot add a reply to another
    // reply." on a reply, "No parent node." on a detached comment, "Wrong comment range (ID =
    // {0})." when the markers are not one start and one end; nothing changes on failure.
    Comment* AddReply(const String& author, const String& initial, Quiren::DateTime dateTime,
                      const String& text);
    // Removes the reply's range markers (when both exist) and the reply, whoever it answers.
    void RemoveReply(Comment* reply);
    void RemoveAllReplies();

    // Replaces the content by one CommentText paragraph holding the annotation reference mark and
    // `text` (CR starts a new paragraph).
    void SetText(const String& text);
    // The text, without the leading annotation reference mark.
    [[nodiscard]] String GetCommentText() const;

    // INodeWithAnnotationId:
    [[nodiscard]] int32_t IdInternal() const noexcept override { return id_; }
    void SetIdInternal(int32_t value) noexcept override { id_ = value; }
    [[nodiscard]] int32_t ParentIdInternal() const noexcept override { return parentId_; }
    void SetParentIdInternal(int32_t value) noexcept override { parentId_ = value; }

    // IMoveTrackableNode: the move marks of the comment's own formatting.
    [[nodiscard]] Revisions::MoveRevision* MoveFromRevision() const override {
        return RunPr()->MoveFromRevision();
    }
    void SetMoveFromRevision(Ref<Revisions::MoveRevision> value) override {
        RunPr()->SetMoveFromRevision(std::move(value));
    }
    [[nodiscard]] Revisions::MoveRevision* MoveToRevision() const override {
        return RunPr()->MoveToRevision();
    }
    void SetMoveToRevision(Ref<Revisions::MoveRevision> value) override {
        RunPr()->SetMoveToRevision(std::move(value));
    }
    void RemoveMoveRevisions() override;

    // InlineStory:
    Tarnel::StoryType StoryType() const override { return StoryType::Comments; }

protected:
    // A clone shares no replies collection with its source.
    Comment(const Comment& other);
    friend CompositeNodeOf;

private:
    int32_t id_ = 0;
    int32_t parentId_ = -1;
    String author_ = String::Empty();
    String initial_ = String::Empty();
    Quiren::DateTime dateTime_;
    Quiren::DateTime dateTimeUtc_;
    bool done_ = false;
    int32_t durableId_ = 0;
    bool isIntelligentPlaceholder_ = false;
    Ref<CommentReactionCollection> reactions_;
    OwnedPtr<CommentCollection> replies_;
};

}  // namespace Quiren::Tarnel
