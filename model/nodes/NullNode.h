// The stand-in owner of a document's detached nodes: never in a child list, no text, and its
// Accept visits nothing.
#pragma once

#include "model/nodes/Node.h"

namespace Quiren::Tarnel {

class NullNode final : public Node {
public:
    explicit NullNode(DocumentBase* document) noexcept : Node(document) {}

    // Node:
    Tarnel::NodeType NodeType() const override { return NodeType::Null; }
    bool Accept(DocumentVisitor&) override { return true; }

protected:
    NullNode(const NullNode& other) noexcept = default;
    Ref<Node> ShallowClone() const override { return Ref<Node>(new NullNode(*this)); }
};

}  // namespace Quiren::Tarnel
