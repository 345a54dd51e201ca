// Collects, during one copy, the clones of chosen node types and replaces them when the copy is
// done. CompositeNodeReplacer unwraps each collected clone (its children take its place).
#pragma once

#include <vector>

#include "model/nodes/CompositeNodeCopierListener.h"
#include "model/nodes/Node.h"

namespace Quiren::Tarnel {

class NodeReplacer : public INodeCloningAndCopierListener {
public:
    explicit NodeReplacer(std::vector<NodeType> nodeTypes) : nodeTypes_(std::move(nodeTypes)) {}

    [[nodiscard]] bool HasClones() const noexcept { return !clones_.empty(); }

    // INodeCloningListener: collects clones of the chosen types.
    void NotifyNodeCloned(const Node* sourceNode, Node* copy) override;
    // INodeCopierListener: replaces the collected clones in collection order, then finishes.
    // The list is kept: a replacer serves one copy.
    void NotifyNodeRangeCopied(const NodeRange& sourceRange, const NodeRange& copiedRange) override;

protected:
    virtual void ReplaceCollectedNode(Node* clone) = 0;
    virtual void CollectClone(const Node* /*sourceNode*/, Node* clone) { clones_.emplace_back(clone); }
    virtual void FinalizeReplace() {}

private:
    std::vector<NodeType> nodeTypes_;
    std::vector<Ref<Node>> clones_;
};

class CompositeNodeReplacer : public NodeReplacer {
public:
    using NodeReplacer::NodeReplacer;

protected:
    // NodeReplacer: moves the clone's children before it, then removes it.
    void ReplaceCollectedNode(Node* clone) override;
};

}  // namespace Quiren::Tarnel
