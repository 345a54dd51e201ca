// The start of the destination range of a tracked move.
#pragma once

#include "model/nodes/MoveRangeStart.h"
#include "model/nodes/NodeClass.h"

namespace Quiren::Tarnel {

class MoveToRangeStart : public LeafNodeOf<MoveToRangeStart, MoveRangeStart, NodeType::MoveToRangeStart,
                                           &DocumentVisitor::VisitMoveToRangeStart> {
public:
    MoveToRangeStart(DocumentBase* document, int32_t id, const String& author, const String& name,
                     Quiren::DateTime date, DisplacedByType displacedBy = DisplacedByType::None)
        : LeafNodeOf(document, id, author, name, date, displacedBy) {}

protected:
    MoveToRangeStart(const MoveToRangeStart& other) = default;
    friend LeafNodeOf;
};

}  // namespace Quiren::Tarnel
