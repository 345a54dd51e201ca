// The start of an editable range. A leaf; its payload comes with its own class's work.
#pragma once

#include "model/nodes/DisplaceableNode.h"
#include "model/nodes/NodeClass.h"

namespace Quiren::Tarnel {

class EditableRangeStart
    : public LeafNodeOf<EditableRangeStart, DisplaceableNode, NodeType::EditableRangeStart,
                        &DocumentVisitor::VisitEditableRangeStart> {
public:
    explicit EditableRangeStart(DocumentBase* document) noexcept : LeafNodeOf(document) {}

protected:
    EditableRangeStart(const EditableRangeStart& other) noexcept = default;
    friend LeafNodeOf;
};

}  // namespace Quiren::Tarnel
