// The end of an editable range, paired with its start by id.
#pragma once

#include "model/nodes/DisplaceableNode.h"
#include "model/nodes/INodeWithAnnotationId.h"
#include "model/nodes/NodeClass.h"

namespace Quiren::Tarnel {

class EditableRangeStart;

class EditableRangeEnd : public LeafNodeOf<EditableRangeEnd, DisplaceableNode, NodeType::EditableRangeEnd,
                                           &DocumentVisitor::VisitEditableRangeEnd>,
                         public AnnotationIdMarker {
public:
    explicit EditableRangeEnd(DocumentBase* document, int32_t id = 0) noexcept
        : LeafNodeOf(document), AnnotationIdMarker(id) {}

    // The first start with this id in the end's document, searched on every call; null when none.
    [[nodiscard]] Tarnel::EditableRangeStart* EditableRangeStart() const;

protected:
    EditableRangeEnd(const EditableRangeEnd& other) = default;
    friend LeafNodeOf;
};

}  // namespace Quiren::Tarnel
