// A table: row-level content.
#pragma once

#include "model/nodes/CompositeNode.h"
#include "model/nodes/NodeClass.h"
#include "model/nodes/NodeUtil.h"

namespace Quiren::Tarnel::Tables {

class Table : public CompositeNodeOf<Table, CompositeNode, NodeType::Table, &DocumentVisitor::VisitTableStart,
                                     &DocumentVisitor::VisitTableEnd> {
public:
    explicit Table(DocumentBase* document) noexcept : CompositeNodeOf(document) {}
    // CompositeNode:
    bool CanInsert(const Node* newChild) const override { return NodeUtil::IsRowLevelNode(newChild); }

protected:
    Table(const Table& other) noexcept = default;
    friend CompositeNodeOf;
};

}  // namespace Quiren::Tarnel::Tables
