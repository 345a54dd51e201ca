// The start of the source range of a tracked move.
#pragma once

#include "model/nodes/MoveRangeStart.h"
#include "model/nodes/NodeClass.h"

namespace Quiren::Tarnel {

class MoveFromRangeStart : public LeafNodeOf<MoveFromRangeStart, MoveRangeStart, NodeType::MoveFromRangeStart,
                                             &DocumentVisitor::VisitMoveFromRangeStart> {
public:
    MoveFromRangeStart(DocumentBase* document, int32_t id, const String& author, const String& name,
                       Quiren::DateTime date, DisplacedByType displacedBy = DisplacedByType::None)
        : LeafNodeOf(document, id, author, name, date, displacedBy) {}

protected:
    MoveFromRangeStart(const MoveFromRangeStart& other) = default;
    friend LeafNodeOf;
};

}  // namespace Quiren::Tarnel
