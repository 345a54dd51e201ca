// The end of the source range of a tracked move.
#pragma once

#include "model/nodes/MoveRangeEnd.h"
#include "model/nodes/NodeClass.h"

namespace Quiren::Tarnel {

class MoveFromRangeEnd : public LeafNodeOf<MoveFromRangeEnd, MoveRangeEnd, NodeType::MoveFromRangeEnd,
                                           &DocumentVisitor::VisitMoveFromRangeEnd> {
public:
    MoveFromRangeEnd(DocumentBase* document, int32_t id,
                     DisplacedByType displacedBy = DisplacedByType::None) noexcept
        : LeafNodeOf(document, id, displacedBy) {}

protected:
    MoveFromRangeEnd(const MoveFromRangeEnd& other) = default;
    friend LeafNodeOf;
};

}  // namespace Quiren::Tarnel
