// A table: row-level content.
#pragma once

#include "model/nodes/CompositeNode.h"
#include "model/nodes/DocumentVisitor.h"
#include "model/nodes/NodeUtil.h"

namespace Quiren::Tarnel::Tables {

class Table : public CompositeNode {
public:
    explicit Table(DocumentBase* document) noexcept : CompositeNode(document) {}

    // Node:
    Tarnel::NodeType NodeType() const override { return NodeType::Table; }
    // CompositeNode:
    VisitorAction AcceptStart(DocumentVisitor& visitor) override { return visitor.VisitTableStart(this); }
    VisitorAction AcceptEnd(DocumentVisitor& visitor) override { return visitor.VisitTableEnd(this); }
    bool CanInsert(const Node* newChild) const override { return NodeUtil::IsRowLevelNode(newChild); }

protected:
    Table(const Table& other) noexcept = default;
    Ref<Node> ShallowClone() const override { return Ref<Node>(new Table(*this)); }
};

}  // namespace Quiren::Tarnel::Tables
