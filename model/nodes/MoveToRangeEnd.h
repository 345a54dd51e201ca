// The end of the destination range of a tracked move. A leaf; its payload comes with its own class's work.
#pragma once

#include "model/nodes/DocumentVisitor.h"
#include "model/nodes/Node.h"

namespace Quiren::Tarnel {

class MoveToRangeEnd : public Node {
public:
    explicit MoveToRangeEnd(DocumentBase* document) noexcept : Node(document) {}

    // Node:
    Tarnel::NodeType NodeType() const override { return NodeType::MoveToRangeEnd; }
    bool Accept(DocumentVisitor& visitor) override { return VisitorActionToBool(visitor.VisitMoveToRangeEnd(this)); }

protected:
    MoveToRangeEnd(const MoveToRangeEnd& other) noexcept = default;
    Ref<Node> ShallowClone() const override { return Ref<Node>(new MoveToRangeEnd(*this)); }
};

}  // namespace Quiren::Tarnel
