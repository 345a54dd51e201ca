// The live collection of the comments that answer one comment (its replies), over the whole
// document in document order.
#pragma once

#include "model/nodes/Comment.h"
#include "model/nodes/NodeCollection.h"
#include "model/nodes/NodeMatcher.h"

namespace Quiren::Tarnel {

// Matches the comments whose ParentId is the given id.
class CommentReplyMatcher : public NodeMatcher {
public:
    explicit CommentReplyMatcher(int32_t parentId) noexcept : parentId_(parentId) {}
    // NodeMatcher:
    [[nodiscard]] bool IsMatch(const Node* node) const override;
    [[nodiscard]] bool IsSkipMarkupNodes() const override { return true; }

private:
    int32_t parentId_;
};

class CommentCollection : public TypedNodeCollection<Comment> {
public:
    // Standalone: keeps the document alive.
    CommentCollection(DocumentBase* document, const Comment& comment);
    // Owned by the comment (see NodeCollection).
    CommentCollection(const Object* owner, DocumentBase* document, const Comment& comment);
    [[nodiscard]] Array<Ref<Comment>> ToArray() { return TypedArray<Comment>(); }
};

}  // namespace Quiren::Tarnel
