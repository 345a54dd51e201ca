// The end of an editable range. A leaf; its payload comes with its own class's work.
#pragma once

#include "model/nodes/DisplaceableNode.h"
#include "model/nodes/NodeClass.h"

namespace Quiren::Tarnel {

class EditableRangeEnd : public LeafNodeOf<EditableRangeEnd, DisplaceableNode, NodeType::EditableRangeEnd,
                                           &DocumentVisitor::VisitEditableRangeEnd> {
public:
    explicit EditableRangeEnd(DocumentBase* document) noexcept : LeafNodeOf(document) {}

protected:
    EditableRangeEnd(const EditableRangeEnd& other) noexcept = default;
    friend LeafNodeOf;
};

}  // namespace Quiren::Tarnel
