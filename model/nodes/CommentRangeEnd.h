// The end of the text a comment refers to. A leaf; its payload comes with its own class's work.
#pragma once

#include "model/nodes/DocumentVisitor.h"
#include "model/nodes/Node.h"

namespace Quiren::Tarnel {

class CommentRangeEnd : public Node {
public:
    explicit CommentRangeEnd(DocumentBase* document) noexcept : Node(document) {}

    // Node:
    Tarnel::NodeType NodeType() const override { return NodeType::CommentRangeEnd; }
    bool Accept(DocumentVisitor& visitor) override { return VisitorActionToBool(visitor.VisitCommentRangeEnd(this)); }

protected:
    CommentRangeEnd(const CommentRangeEnd& other) noexcept = default;
    Ref<Node> ShallowClone() const override { return Ref<Node>(new CommentRangeEnd(*this)); }
};

}  // namespace Quiren::Tarnel
