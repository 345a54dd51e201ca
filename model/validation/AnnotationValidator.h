// Pairs comments with their comment ranges and editable-range starts with their ends, removes what
// cannot be paired, and gives all of them fresh annotation ids 0, 1, 2, ... in the order first met
// (comments and editable ranges share the document's counter), re-pointing replies at their
// renumbered parent. Before a save it also tells the save information which comments have a
// whole range; after a load there is no save information.
//
// The walk hands nodes in document order; the document outlives the validator.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "base/core/Object.h"
#include "base/core/String.h"
#include "model/nodes/Comment.h"
#include "model/nodes/CommentRangeEnd.h"
#include "model/nodes/CommentRangeStart.h"
#include "model/nodes/EditableRangeEnd.h"
#include "model/nodes/EditableRangeStart.h"
#include "model/nodes/VisitorAction.h"

namespace Quiren::Tarnel {

class DocumentBase;
class IWarningCallback;
class SaveInfo;

class AnnotationValidator {
public:
    // Resets the document's annotation id counter.
    AnnotationValidator(DocumentBase& document, SaveInfo* saveInfo, IWarningCallback* callback);
    ~AnnotationValidator();
    AnnotationValidator(const AnnotationValidator&) = delete;
    AnnotationValidator& operator=(const AnnotationValidator&) = delete;

    void VisitComment(Comment& comment);
    // The range visits answer SkipThisNode when they removed the node.
    VisitorAction VisitCommentRangeStart(CommentRangeStart& start);
    VisitorAction VisitCommentRangeEnd(CommentRangeEnd& end);
    VisitorAction VisitEditableRangeStart(EditableRangeStart& start);
    VisitorAction VisitEditableRangeEnd(EditableRangeEnd& end);
    void VisitDocumentEnd();

private:
    // Items keep their nodes alive: the pass may drop them from the tree meanwhile.
    struct CommentItem {
        Ref<Comment> comment;
        Ref<CommentRangeStart> start;
        Ref<CommentRangeEnd> end;
        int32_t newId = 0;
    };
    struct EditableItem {
        Ref<EditableRangeStart> start;
        Ref<EditableRangeEnd> end;
        int32_t newId = 0;
    };

    CommentItem& FetchItem(int32_t oldId);
    EditableItem* FindOpenRange(int32_t id);
    void ValidateComments();
    void UpdateParentCommentIds();
    void ValidateEditableRanges();
    static bool IsEmptyRange(const CommentItem& item);
    static void RemoveRange(CommentItem& item);
    static void RemoveRange(EditableItem& item);
    void Warn(const String& text) const;

    DocumentBase& document_;
    SaveInfo* saveInfo_;
    IWarningCallback* callback_;
    std::vector<CommentItem> comments_;
    std::unordered_map<int32_t, size_t> commentIndex_;  // old id -> item
    std::vector<EditableItem> editables_;
    // Open editable ranges by id, each id's open items oldest first (ids may repeat once closed).
    std::unordered_map<int32_t, std::vector<size_t>> openEditables_;
};

}  // namespace Quiren::Tarnel
