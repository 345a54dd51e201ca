// The ends of the two ranges of a tracked move, paired with their starts by id.
#pragma once

#include "model/nodes/DisplaceableNode.h"
#include "model/nodes/INodeWithAnnotationId.h"

namespace Quiren::Tarnel {

class MoveRangeEnd : public DisplaceableNode, public AnnotationIdMarker {
protected:
    MoveRangeEnd(DocumentBase* document, int32_t id, DisplacedByType displacedBy) noexcept
        : DisplaceableNode(document, displacedBy), AnnotationIdMarker(id) {}
    MoveRangeEnd(const MoveRangeEnd& other) = default;
};

}  // namespace Quiren::Tarnel
