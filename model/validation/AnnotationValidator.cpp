#include "model/validation/AnnotationValidator.h"

#include "model/nodes/Comment.h"
#include "model/nodes/DocumentBase.h"

namespace Quiren::Tarnel {

void AnnotationValidator::VisitComment(Comment& comment) {
    if (!comment.LastParagraph())
        comment.EnsureMinimum();
    if (!commentIds_.insert(comment.Id()).second) {
        comment.SetIdInternal(document_.GetNextAnnotationId());
        commentIds_.insert(comment.Id());
    }
}

VisitorAction AnnotationValidator::VisitCommentRangeStart(CommentRangeStart&) {
    return VisitorAction::Continue;
}

VisitorAction AnnotationValidator::VisitCommentRangeEnd(CommentRangeEnd&) {
    return VisitorAction::Continue;
}

VisitorAction AnnotationValidator::VisitEditableRangeStart(EditableRangeStart&) {
    return VisitorAction::Continue;
}

VisitorAction AnnotationValidator::VisitEditableRangeEnd(EditableRangeEnd&) {
    return VisitorAction::Continue;
}

void AnnotationValidator::VisitDocumentEnd() {}

}  // namespace Quiren::Tarnel
