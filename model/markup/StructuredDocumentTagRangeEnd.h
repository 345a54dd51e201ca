// The end of a content control that spans structure.
#pragma once

#include "model/nodes/DocumentVisitor.h"
#include "model/nodes/Node.h"

namespace Quiren::Tarnel::Markup {

class StructuredDocumentTagRangeEnd : public Node {
public:
    explicit StructuredDocumentTagRangeEnd(DocumentBase* document) noexcept : Node(document) {}

    // Node:
    Tarnel::NodeType NodeType() const override { return NodeType::StructuredDocumentTagRangeEnd; }
    bool Accept(DocumentVisitor& visitor) override { return VisitorActionToBool(visitor.VisitStructuredDocumentTagRangeEnd(this)); }

protected:
    StructuredDocumentTagRangeEnd(const StructuredDocumentTagRangeEnd& other) noexcept = default;
    Ref<Node> ShallowClone() const override { return Ref<Node>(new StructuredDocumentTagRangeEnd(*this)); }
};

}  // namespace Quiren::Tarnel::Markup
