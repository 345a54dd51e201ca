// The end of the destination range of a tracked move.
#pragma once

#include "model/nodes/MoveRangeEnd.h"
#include "model/nodes/NodeClass.h"

namespace Quiren::Tarnel {

class MoveToRangeEnd : public LeafNodeOf<MoveToRangeEnd, MoveRangeEnd, NodeType::MoveToRangeEnd,
                                         &DocumentVisitor::VisitMoveToRangeEnd> {
public:
    MoveToRangeEnd(DocumentBase* document, int32_t id,
                   DisplacedByType displacedBy = DisplacedByType::None) noexcept
        : LeafNodeOf(document, id, displacedBy) {}

protected:
    MoveToRangeEnd(const MoveToRangeEnd& other) = default;
    friend LeafNodeOf;
};

}  // namespace Quiren::Tarnel
