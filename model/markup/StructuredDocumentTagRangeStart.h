// The start of a content control that spans structure.
#pragma once

#include "model/nodes/DocumentVisitor.h"
#include "model/nodes/Node.h"

namespace Quiren::Tarnel::Markup {

class StructuredDocumentTagRangeStart : public Node {
public:
    explicit StructuredDocumentTagRangeStart(DocumentBase* document) noexcept : Node(document) {}

    // Node:
    Tarnel::NodeType NodeType() const override { return NodeType::StructuredDocumentTagRangeStart; }
    bool Accept(DocumentVisitor& visitor) override { return VisitorActionToBool(visitor.VisitStructuredDocumentTagRangeStart(this)); }

protected:
    StructuredDocumentTagRangeStart(const StructuredDocumentTagRangeStart& other) noexcept = default;
    Ref<Node> ShallowClone() const override { return Ref<Node>(new StructuredDocumentTagRangeStart(*this)); }
};

}  // namespace Quiren::Tarnel::Markup
