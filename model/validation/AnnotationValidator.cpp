#include "model/validation/AnnotationValidator.h"

#include "model/document/SaveInfo.h"
#include "model/nodes/Comment.h"
#include "model/nodes/CommentRangeEnd.h"
#include "model/nodes/CommentRangeStart.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/EditableRangeEnd.h"
#include "model/nodes/EditableRangeStart.h"
#include "model/warnings/WarningUtil.h"

namespace Quiren::Tarnel {

AnnotationValidator::AnnotationValidator(DocumentBase& document, SaveInfo* saveInfo,
                                         IWarningCallback* callback)
    : document_(document), saveInfo_(saveInfo), callback_(callback) {
    document_.ResetNextAnnotationId();
}

AnnotationValidator::~AnnotationValidator() = default;

void AnnotationValidator::Warn(const String& text) const {
    WarningUtil::Warn(callback_, WarningType::UnexpectedContent, WarningSource::Unknown, text);
}

AnnotationValidator::CommentItem& AnnotationValidator::FetchItem(int32_t oldId) {
    auto [it, added] = commentIndex_.emplace(oldId, comments_.size());
    if (added) {
        comments_.emplace_back();
        comments_.back().newId = document_.GetNextAnnotationId();
    }
    return comments_[it->second];
}

void AnnotationValidator::VisitComment(Comment& comment) {
    comment.EnsureMinimum();
    CommentItem& item = FetchItem(comment.Id());
    if (item.comment) {
        // A repeated id: this comment keeps no range.
        comment.SetIdInternal(document_.GetNextAnnotationId());
        return;
    }
    item.comment = Ref<Comment>(&comment);
}

VisitorAction AnnotationValidator::VisitCommentRangeStart(CommentRangeStart& start) {
    CommentItem& item = FetchItem(start.Id());
    if (!item.start) {
        item.start = Ref<CommentRangeStart>(&start);
        return VisitorAction::Continue;
    }
    start.Remove();
    return VisitorAction::SkipThisNode;
}

VisitorAction AnnotationValidator::VisitCommentRangeEnd(CommentRangeEnd& end) {
    CommentItem& item = FetchItem(end.Id());
    if (item.start && !item.end) {
        item.end = Ref<CommentRangeEnd>(&end);
        return VisitorAction::Continue;
    }
    end.Remove();
    return VisitorAction::SkipThisNode;
}

AnnotationValidator::EditableItem* AnnotationValidator::FindOpenRange(int32_t id) {
    auto it = openEditables_.find(id);
    return it == openEditables_.end() || it->second.empty() ? nullptr : &editables_[it->second.front()];
}

VisitorAction AnnotationValidator::VisitEditableRangeStart(EditableRangeStart& start) {
    if (FindOpenRange(start.Id())) {
        start.Remove();
        return VisitorAction::SkipThisNode;
    }
    openEditables_[start.Id()].push_back(editables_.size());
    editables_.push_back(EditableItem{Ref<EditableRangeStart>(&start), {}, document_.GetNextAnnotationId()});
    return VisitorAction::Continue;
}

VisitorAction AnnotationValidator::VisitEditableRangeEnd(EditableRangeEnd& end) {
    if (EditableItem* open = FindOpenRange(end.Id())) {
        open->end = Ref<EditableRangeEnd>(&end);
        std::vector<size_t>& ids = openEditables_[end.Id()];
        ids.erase(ids.begin());
        return VisitorAction::Continue;
    }
    // The empty item still takes an id, as the numbering of later ranges expects.
    editables_.push_back(EditableItem{{}, {}, document_.GetNextAnnotationId()});
    end.Remove();
    return VisitorAction::SkipThisNode;
}

void AnnotationValidator::VisitDocumentEnd() {
    ValidateComments();
    UpdateParentCommentIds();
    ValidateEditableRanges();
}

bool AnnotationValidator::IsEmptyRange(const CommentItem& item) {
    if (!item.start || !item.end || item.start->ParentNode() != item.end->ParentNode())
        return false;
    for (const Node* node = item.start.Get(); node && node != item.end.Get(); node = node->NextSibling())
        if (node->GetTextLength() != 0)
            return false;
    return true;
}

namespace {

// Takes the item's markers out of the tree (those still in it) and forgets them.
template <typename Item>
void RemoveMarkers(Item& item) {
    if (item.start && item.start->ParentNode())
        item.start->Remove();
    if (item.end && item.end->ParentNode())
        item.end->Remove();
    item.start = {};
    item.end = {};
}

}  // namespace

void AnnotationValidator::RemoveRange(CommentItem& item) {
    RemoveMarkers(item);
}

void AnnotationValidator::RemoveRange(EditableItem& item) {
    RemoveMarkers(item);
}

void AnnotationValidator::ValidateComments() {
    for (CommentItem& item : comments_) {
        if (item.start && !item.end) {
            Warn(u"CommentStart without corresponding CommentEnd was removed.");
            RemoveRange(item);
        }
        if (item.end && !item.start) {
            Warn(u"CommentEnd without corresponding CommentStart was removed.");
            RemoveRange(item);
        }
        if (!item.comment && item.start && item.end) {
            Warn(u"CommentRange without corresponding Comment was removed.");
            RemoveRange(item);
        }
        if (IsEmptyRange(item)) {
            Warn(u"Empty comment range was removed.");
            RemoveRange(item);
        } else if (item.comment && item.start && Node::IsAbove(item.comment.Get(), item.start.Get())) {
            Warn(u"Comment range was removed because located below its Comment node.");
            RemoveRange(item);
        }
        if (saveInfo_ && item.comment && item.start && item.end)
            saveInfo_->SetHasRange(item.comment.Get());
        if (item.comment)
            item.comment->SetIdInternal(item.newId);
        if (item.start)
            item.start->SetId(item.newId);
        if (item.end)
            item.end->SetId(item.newId);
    }
}

void AnnotationValidator::UpdateParentCommentIds() {
    for (CommentItem& item : comments_) {
        if (!item.comment || item.comment->ParentId() == -1)
            continue;
        auto it = commentIndex_.find(item.comment->ParentId());
        item.comment->SetParentIdInternal(it == commentIndex_.end() ? -1 : comments_[it->second].newId);
    }
}

void AnnotationValidator::ValidateEditableRanges() {
    for (EditableItem& item : editables_) {
        if (item.start && !item.end) {
            Warn(u"EditableRangeStart without corresponding EditableRangeEnd was removed.");
            RemoveRange(item);
        } else if (item.end && !item.start) {
            Warn(u"EditableRangeEnd without corresponding EditableRangeStart was removed.");
            RemoveRange(item);
        }
        if (item.start)
            item.start->SetId(item.newId);
        if (item.end)
            item.end->SetId(item.newId);
    }
}

}  // namespace Quiren::Tarnel
