// A table cell: block-level content.
#pragma once

#include "model/nodes/CompositeNode.h"
#include "model/nodes/NodeClass.h"
#include "model/nodes/NodeUtil.h"

namespace Quiren::Tarnel::Tables {

class Cell : public CompositeNodeOf<Cell, CompositeNode, NodeType::Cell, &DocumentVisitor::VisitCellStart,
                                    &DocumentVisitor::VisitCellEnd> {
public:
    explicit Cell(DocumentBase* document) noexcept : CompositeNodeOf(document) {}
    // CompositeNode:
    bool CanInsert(const Node* newChild) const override { return NodeUtil::IsBlockLevelNode(newChild); }

protected:
    Cell(const Cell& other) noexcept = default;
    friend CompositeNodeOf;
};

}  // namespace Quiren::Tarnel::Tables
