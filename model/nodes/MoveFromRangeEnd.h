// The end of the source range of a tracked move. A leaf; its payload comes with its own class's work.
#pragma once

#include "model/nodes/DocumentVisitor.h"
#include "model/nodes/Node.h"

namespace Quiren::Tarnel {

class MoveFromRangeEnd : public Node {
public:
    explicit MoveFromRangeEnd(DocumentBase* document) noexcept : Node(document) {}

    // Node:
    Tarnel::NodeType NodeType() const override { return NodeType::MoveFromRangeEnd; }
    bool Accept(DocumentVisitor& visitor) override { return VisitorActionToBool(visitor.VisitMoveFromRangeEnd(this)); }

protected:
    MoveFromRangeEnd(const MoveFromRangeEnd& other) noexcept = default;
    Ref<Node> ShallowClone() const override { return Ref<Node>(new MoveFromRangeEnd(*this)); }
};

}  // namespace Quiren::Tarnel
