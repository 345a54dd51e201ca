// The start of the destination range of a tracked move. A leaf; its payload comes with its own class's work.
#pragma once

#include "model/nodes/Node.h"
#include "model/nodes/NodeClass.h"

namespace Quiren::Tarnel {

class MoveToRangeStart : public LeafNodeOf<MoveToRangeStart, Node, NodeType::MoveToRangeStart,
                                           &DocumentVisitor::VisitMoveToRangeStart> {
public:
    explicit MoveToRangeStart(DocumentBase* document) noexcept : LeafNodeOf(document) {}

protected:
    MoveToRangeStart(const MoveToRangeStart& other) noexcept = default;
    friend LeafNodeOf;
};

}  // namespace Quiren::Tarnel
