// Collects the nodes of given types that a range covers, in document order (containers before
// their content). NodeType::Any in the set takes every node.
#pragma once

#include <vector>

#include "model/nodes/NodeEnumerator.h"

namespace Quiren::Tarnel {

class NodeFinder : public NodeEnumerator {
public:
    NodeFinder(NodeRange range, std::vector<NodeType> nodeTypes);

    // A new list on every call.
    std::vector<Ref<Node>> Find();
    [[nodiscard]] static std::vector<Ref<Node>> FindNodes(const NodeRange& range,
                                                          std::vector<NodeType> nodeTypes);
    [[nodiscard]] const std::vector<Ref<Node>>& Nodes() const noexcept { return nodes_; }

protected:
    // Whether a node of a wanted type is taken.
    [[nodiscard]] virtual bool OnNodeFinding(Node*) { return true; }

private:
    std::vector<NodeType> nodeTypes_;
    std::vector<Ref<Node>> nodes_;
    bool any_ = false;
};

}  // namespace Quiren::Tarnel
