// The end of the source range of a tracked move. A leaf; its payload comes with its own class's work.
#pragma once

#include "model/nodes/Node.h"
#include "model/nodes/NodeClass.h"

namespace Quiren::Tarnel {

class MoveFromRangeEnd : public LeafNodeOf<MoveFromRangeEnd, Node, NodeType::MoveFromRangeEnd,
                                           &DocumentVisitor::VisitMoveFromRangeEnd> {
public:
    explicit MoveFromRangeEnd(DocumentBase* document) noexcept : LeafNodeOf(document) {}

protected:
    MoveFromRangeEnd(const MoveFromRangeEnd& other) noexcept = default;
    friend LeafNodeOf;
};

}  // namespace Quiren::Tarnel
