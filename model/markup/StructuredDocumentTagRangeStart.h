// The start of a content control that spans structure.
#pragma once

#include <vector>

#include "model/nodes/Node.h"
#include "model/nodes/NodeClass.h"

namespace Quiren::Tarnel::Markup {

class StructuredDocumentTagRangeStart
    : public LeafNodeOf<StructuredDocumentTagRangeStart, Node, NodeType::StructuredDocumentTagRangeStart,
                        &DocumentVisitor::VisitStructuredDocumentTagRangeStart> {
public:
    explicit StructuredDocumentTagRangeStart(DocumentBase* document) noexcept : LeafNodeOf(document) {}

    // FIXME: the matching range end once content controls are modelled; null until then.
    [[nodiscard]] Node* RangeEnd() const noexcept { return nullptr; }
    // FIXME: the nodes between this start and its range end, in order, once content controls
    // are modelled; empty until then.
    [[nodiscard]] std::vector<Node*> ChildNodes() const { return {}; }

protected:
    StructuredDocumentTagRangeStart(const StructuredDocumentTagRangeStart& other) noexcept = default;
    friend LeafNodeOf;
};

}  // namespace Quiren::Tarnel::Markup
