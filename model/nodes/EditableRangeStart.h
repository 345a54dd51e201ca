// The start of an editable range. A leaf; its payload comes with its own class's work.
#pragma once

#include "model/nodes/DocumentVisitor.h"
#include "model/nodes/Node.h"

namespace Quiren::Tarnel {

class EditableRangeStart : public Node {
public:
    explicit EditableRangeStart(DocumentBase* document) noexcept : Node(document) {}

    // Node:
    Tarnel::NodeType NodeType() const override { return NodeType::EditableRangeStart; }
    bool Accept(DocumentVisitor& visitor) override { return VisitorActionToBool(visitor.VisitEditableRangeStart(this)); }

protected:
    EditableRangeStart(const EditableRangeStart& other) noexcept = default;
    Ref<Node> ShallowClone() const override { return Ref<Node>(new EditableRangeStart(*this)); }
};

}  // namespace Quiren::Tarnel
