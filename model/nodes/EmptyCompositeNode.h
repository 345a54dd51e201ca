// An internal container that accepts nothing and is not visited.
#pragma once

#include "model/nodes/CompositeNode.h"

namespace Quiren::Tarnel {

class EmptyCompositeNode final : public CompositeNode {
public:
    explicit EmptyCompositeNode(DocumentBase* document) noexcept : CompositeNode(document) {
        standardAccept_ = false;
    }

    // Node:
    Tarnel::NodeType NodeType() const override { return NodeType::System; }
    bool Accept(DocumentVisitor&) override { return true; }
    // CompositeNode:
    VisitorAction AcceptStart(DocumentVisitor&) override { return VisitorAction::SkipThisNode; }
    VisitorAction AcceptEnd(DocumentVisitor&) override { return VisitorAction::SkipThisNode; }
    bool CanInsert(const Node*) const override { return false; }

protected:
    EmptyCompositeNode(const EmptyCompositeNode& other) noexcept = default;
    Ref<Node> ShallowClone() const override { return Ref<Node>(new EmptyCompositeNode(*this)); }
};

}  // namespace Quiren::Tarnel
