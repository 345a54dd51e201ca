// The end of the destination range of a tracked move. A leaf; its payload comes with its own class's work.
#pragma once

#include "model/nodes/Node.h"
#include "model/nodes/NodeClass.h"

namespace Quiren::Tarnel {

class MoveToRangeEnd : public LeafNodeOf<MoveToRangeEnd, Node, NodeType::MoveToRangeEnd,
                                         &DocumentVisitor::VisitMoveToRangeEnd> {
public:
    explicit MoveToRangeEnd(DocumentBase* document) noexcept : LeafNodeOf(document) {}

protected:
    MoveToRangeEnd(const MoveToRangeEnd& other) noexcept = default;
    friend LeafNodeOf;
};

}  // namespace Quiren::Tarnel
