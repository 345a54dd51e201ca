// A table row: cell-level content followed by the row mark.
#pragma once

#include "model/nodes/CompositeNode.h"
#include "model/nodes/DocumentVisitor.h"
#include "model/nodes/NodeUtil.h"

namespace Quiren::Tarnel::Tables {

class Row : public CompositeNode {
public:
    explicit Row(DocumentBase* document) noexcept : CompositeNode(document) {}

    // Node:
    Tarnel::NodeType NodeType() const override { return NodeType::Row; }
    // CompositeNode:
    VisitorAction AcceptStart(DocumentVisitor& visitor) override { return visitor.VisitRowStart(this); }
    VisitorAction AcceptEnd(DocumentVisitor& visitor) override { return visitor.VisitRowEnd(this); }
    bool CanInsert(const Node* newChild) const override { return NodeUtil::IsCellLevelNode(newChild); }
    [[nodiscard]] String GetEndText() const override { return u"\a"; }

protected:
    Row(const Row& other) noexcept = default;
    Ref<Node> ShallowClone() const override { return Ref<Node>(new Row(*this)); }
};

}  // namespace Quiren::Tarnel::Tables
