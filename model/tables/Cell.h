// A table cell: block-level content.
#pragma once

#include "model/nodes/CompositeNode.h"
#include "model/nodes/DocumentVisitor.h"
#include "model/nodes/NodeUtil.h"

namespace Quiren::Tarnel::Tables {

class Cell : public CompositeNode {
public:
    explicit Cell(DocumentBase* document) noexcept : CompositeNode(document) {}

    // Node:
    Tarnel::NodeType NodeType() const override { return NodeType::Cell; }
    // CompositeNode:
    VisitorAction AcceptStart(DocumentVisitor& visitor) override { return visitor.VisitCellStart(this); }
    VisitorAction AcceptEnd(DocumentVisitor& visitor) override { return visitor.VisitCellEnd(this); }
    bool CanInsert(const Node* newChild) const override { return NodeUtil::IsBlockLevelNode(newChild); }

protected:
    Cell(const Cell& other) noexcept = default;
    Ref<Node> ShallowClone() const override { return Ref<Node>(new Cell(*this)); }
};

}  // namespace Quiren::Tarnel::Tables
