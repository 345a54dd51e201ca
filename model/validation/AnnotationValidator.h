// Keeps the comments, comment ranges and editable ranges of a document consistent: one comment per
// id, each range with one start and one end.
// FIXME: only the comment rule (minimum content, a repeated id replaced) is here yet; the ranges
// are passed through unchanged.
#pragma once

#include <set>

#include "model/nodes/DocumentVisitor.h"

namespace Quiren::Tarnel {

class DocumentBase;
class IWarningCallback;
class SaveInfo;

class AnnotationValidator final {
public:
    // `saveInfo` is null after a load.
    AnnotationValidator(DocumentBase& document, SaveInfo* saveInfo, IWarningCallback* callback) noexcept
        : document_(document), saveInfo_(saveInfo), callback_(callback) {}

    // The comment gets a paragraph when it has none and a new id when an earlier comment has its id.
    void VisitComment(Comment& comment);
    // Each answers SkipThisNode when it removed the node.
    VisitorAction VisitCommentRangeStart(CommentRangeStart& node);
    VisitorAction VisitCommentRangeEnd(CommentRangeEnd& node);
    VisitorAction VisitEditableRangeStart(EditableRangeStart& node);
    VisitorAction VisitEditableRangeEnd(EditableRangeEnd& node);
    void VisitDocumentEnd();

private:
    DocumentBase& document_;
    [[maybe_unused]] SaveInfo* saveInfo_;
    [[maybe_unused]] IWarningCallback* callback_;
    std::set<int32_t> commentIds_;
};

}  // namespace Quiren::Tarnel
