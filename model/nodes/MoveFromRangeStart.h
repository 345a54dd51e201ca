// The start of the source range of a tracked move. A leaf; its payload comes with its own class's work.
#pragma once

#include "model/nodes/DocumentVisitor.h"
#include "model/nodes/Node.h"

namespace Quiren::Tarnel {

class MoveFromRangeStart : public Node {
public:
    explicit MoveFromRangeStart(DocumentBase* document) noexcept : Node(document) {}

    // Node:
    Tarnel::NodeType NodeType() const override { return NodeType::MoveFromRangeStart; }
    bool Accept(DocumentVisitor& visitor) override { return VisitorActionToBool(visitor.VisitMoveFromRangeStart(this)); }

protected:
    MoveFromRangeStart(const MoveFromRangeStart& other) noexcept = default;
    Ref<Node> ShallowClone() const override { return Ref<Node>(new MoveFromRangeStart(*this)); }
};

}  // namespace Quiren::Tarnel
