// The start of the text a comment refers to. A leaf; its payload comes with its own class's work.
#pragma once

#include "model/nodes/DocumentVisitor.h"
#include "model/nodes/Node.h"

namespace Quiren::Tarnel {

class CommentRangeStart : public Node {
public:
    explicit CommentRangeStart(DocumentBase* document) noexcept : Node(document) {}

    // Node:
    Tarnel::NodeType NodeType() const override { return NodeType::CommentRangeStart; }
    bool Accept(DocumentVisitor& visitor) override { return VisitorActionToBool(visitor.VisitCommentRangeStart(this)); }

protected:
    CommentRangeStart(const CommentRangeStart& other) noexcept = default;
    Ref<Node> ShallowClone() const override { return Ref<Node>(new CommentRangeStart(*this)); }
};

}  // namespace Quiren::Tarnel
