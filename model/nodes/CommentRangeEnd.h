// The end of the text a comment refers to. A leaf; its payload comes with its own class's work.
#pragma once

#include "model/nodes/Node.h"
#include "model/nodes/NodeClass.h"

namespace Quiren::Tarnel {

class CommentRangeEnd : public LeafNodeOf<CommentRangeEnd, Node, NodeType::CommentRangeEnd,
                                          &DocumentVisitor::VisitCommentRangeEnd> {
public:
    explicit CommentRangeEnd(DocumentBase* document) noexcept : LeafNodeOf(document) {}

protected:
    CommentRangeEnd(const CommentRangeEnd& other) noexcept = default;
    friend LeafNodeOf;
};

}  // namespace Quiren::Tarnel
