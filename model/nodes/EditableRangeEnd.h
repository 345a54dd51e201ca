// The end of an editable range. A leaf; its payload comes with its own class's work.
#pragma once

#include "model/nodes/DocumentVisitor.h"
#include "model/nodes/Node.h"

namespace Quiren::Tarnel {

class EditableRangeEnd : public Node {
public:
    explicit EditableRangeEnd(DocumentBase* document) noexcept : Node(document) {}

    // Node:
    Tarnel::NodeType NodeType() const override { return NodeType::EditableRangeEnd; }
    bool Accept(DocumentVisitor& visitor) override { return VisitorActionToBool(visitor.VisitEditableRangeEnd(this)); }

protected:
    EditableRangeEnd(const EditableRangeEnd& other) noexcept = default;
    Ref<Node> ShallowClone() const override { return Ref<Node>(new EditableRangeEnd(*this)); }
};

}  // namespace Quiren::Tarnel
