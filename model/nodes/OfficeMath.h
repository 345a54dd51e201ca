// An Office Math object; its content model comes with the math nodes.
#pragma once

#include "model/nodes/CompositeNode.h"
#include "model/nodes/DocumentVisitor.h"
#include "model/nodes/NodeUtil.h"

namespace Quiren::Tarnel::Math {

class OfficeMath : public CompositeNode {
public:
    explicit OfficeMath(DocumentBase* document) noexcept : CompositeNode(document) {}

    // Node:
    Tarnel::NodeType NodeType() const override { return NodeType::OfficeMath; }
    // CompositeNode:
    VisitorAction AcceptStart(DocumentVisitor& visitor) override { return visitor.VisitOfficeMathStart(this); }
    VisitorAction AcceptEnd(DocumentVisitor& visitor) override { return visitor.VisitOfficeMathEnd(this); }
    bool CanInsert(const Node* newChild) const override { return NodeUtil::IsInlineLevelNode(newChild); }

protected:
    OfficeMath(const OfficeMath& other) noexcept = default;
    Ref<Node> ShallowClone() const override { return Ref<Node>(new OfficeMath(*this)); }
};

}  // namespace Quiren::Tarnel::Math
