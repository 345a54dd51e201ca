// The start of the source range of a tracked move. A leaf; its payload comes with its own class's work.
#pragma once

#include "model/nodes/Node.h"
#include "model/nodes/NodeClass.h"

namespace Quiren::Tarnel {

class MoveFromRangeStart : public LeafNodeOf<MoveFromRangeStart, Node, NodeType::MoveFromRangeStart,
                                             &DocumentVisitor::VisitMoveFromRangeStart> {
public:
    explicit MoveFromRangeStart(DocumentBase* document) noexcept : LeafNodeOf(document) {}

protected:
    MoveFromRangeStart(const MoveFromRangeStart& other) noexcept = default;
    friend LeafNodeOf;
};

}  // namespace Quiren::Tarnel
