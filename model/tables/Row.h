// A table row: cell-level content followed by the row mark.
#pragma once

#include "model/nodes/CompositeNode.h"
#include "model/nodes/NodeClass.h"
#include "model/nodes/NodeUtil.h"

namespace Quiren::Tarnel::Tables {

class Row : public CompositeNodeOf<Row, CompositeNode, NodeType::Row, &DocumentVisitor::VisitRowStart,
                                   &DocumentVisitor::VisitRowEnd> {
public:
    explicit Row(DocumentBase* document) noexcept : CompositeNodeOf(document) {}
    // CompositeNode:
    bool CanInsert(const Node* newChild) const override { return NodeUtil::IsCellLevelNode(newChild); }
    [[nodiscard]] String GetEndText() const override { return u"\a"; }

protected:
    Row(const Row& other) noexcept = default;
    friend CompositeNodeOf;
};

}  // namespace Quiren::Tarnel::Tables
