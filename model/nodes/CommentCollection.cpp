#include "model/nodes/CommentCollection.h"

#include "model/nodes/DocumentBase.h"

namespace Quiren::Tarnel {

bool CommentReplyMatcher::IsMatch(const Node* node) const {
    return node->NodeType() == NodeType::Comment &&
           static_cast<const Comment*>(node)->ParentId() == parentId_;
}

CommentCollection::CommentCollection(DocumentBase* document, const Comment& comment)
    : TypedNodeCollection(document, MakeRef<CommentReplyMatcher>(comment.Id()), true) {}

CommentCollection::CommentCollection(const Object* owner, DocumentBase* document, const Comment& comment)
    : TypedNodeCollection(owner, document, MakeRef<CommentReplyMatcher>(comment.Id()), true) {}

}  // namespace Quiren::Tarnel
