// The start of a content control that spans structure.
#pragma once

#include "model/nodes/Node.h"
#include "model/nodes/NodeClass.h"

namespace Quiren::Tarnel::Markup {

class StructuredDocumentTagRangeStart
    : public LeafNodeOf<StructuredDocumentTagRangeStart, Node, NodeType::StructuredDocumentTagRangeStart,
                        &DocumentVisitor::VisitStructuredDocumentTagRangeStart> {
public:
    explicit StructuredDocumentTagRangeStart(DocumentBase* document) noexcept : LeafNodeOf(document) {}

protected:
    StructuredDocumentTagRangeStart(const StructuredDocumentTagRangeStart& other) noexcept = default;
    friend LeafNodeOf;
};

}  // namespace Quiren::Tarnel::Markup
