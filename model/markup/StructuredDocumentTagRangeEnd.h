// The end of a content control that spans structure.
#pragma once

#include "model/nodes/Node.h"
#include "model/nodes/NodeClass.h"

namespace Quiren::Tarnel::Markup {

class StructuredDocumentTagRangeEnd
    : public LeafNodeOf<StructuredDocumentTagRangeEnd, Node, NodeType::StructuredDocumentTagRangeEnd,
                        &DocumentVisitor::VisitStructuredDocumentTagRangeEnd> {
public:
    explicit StructuredDocumentTagRangeEnd(DocumentBase* document) noexcept : LeafNodeOf(document) {}

protected:
    StructuredDocumentTagRangeEnd(const StructuredDocumentTagRangeEnd& other) noexcept = default;
    friend LeafNodeOf;
};

}  // namespace Quiren::Tarnel::Markup
