// An Office Math object; its content model comes with the math nodes.
#pragma once

#include "model/nodes/CompositeNode.h"
#include "model/nodes/NodeClass.h"
#include "model/nodes/NodeUtil.h"

namespace Quiren::Tarnel::Math {

class OfficeMath
    : public CompositeNodeOf<OfficeMath, CompositeNode, NodeType::OfficeMath,
                             &DocumentVisitor::VisitOfficeMathStart, &DocumentVisitor::VisitOfficeMathEnd> {
public:
    explicit OfficeMath(DocumentBase* document) noexcept : CompositeNodeOf(document) {}
    // CompositeNode:
    bool CanInsert(const Node* newChild) const override { return NodeUtil::IsInlineLevelNode(newChild); }

protected:
    OfficeMath(const OfficeMath& other) noexcept = default;
    friend CompositeNodeOf;
};

}  // namespace Quiren::Tarnel::Math
