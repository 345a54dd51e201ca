// The start of the destination range of a tracked move. A leaf; its payload comes with its own class's work.
#pragma once

#include "model/nodes/DocumentVisitor.h"
#include "model/nodes/Node.h"

namespace Quiren::Tarnel {

class MoveToRangeStart : public Node {
public:
    explicit MoveToRangeStart(DocumentBase* document) noexcept : Node(document) {}

    // Node:
    Tarnel::NodeType NodeType() const override { return NodeType::MoveToRangeStart; }
    bool Accept(DocumentVisitor& visitor) override { return VisitorActionToBool(visitor.VisitMoveToRangeStart(this)); }

protected:
    MoveToRangeStart(const MoveToRangeStart& other) noexcept = default;
    Ref<Node> ShallowClone() const override { return Ref<Node>(new MoveToRangeStart(*this)); }
};

}  // namespace Quiren::Tarnel
