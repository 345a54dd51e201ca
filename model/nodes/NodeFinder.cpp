#include "model/nodes/NodeFinder.h"

#include <algorithm>

namespace Quiren::Tarnel {

NodeFinder::NodeFinder(NodeRange range, std::vector<NodeType> nodeTypes)
    : NodeEnumerator(std::move(range), false), nodeTypes_(std::move(nodeTypes)) {
    any_ = std::find(nodeTypes_.begin(), nodeTypes_.end(), NodeType::Any) != nodeTypes_.end();
}

std::vector<Ref<Node>> NodeFinder::Find() {
    nodes_.clear();
    Reset();
    while (MoveToNextNode()) {
        Node* node = CurrentNode();
        const bool wanted =
            any_ || std::find(nodeTypes_.begin(), nodeTypes_.end(), node->NodeType()) != nodeTypes_.end();
        if (wanted && OnNodeFinding(node))
            nodes_.emplace_back(node);
    }
    return nodes_;
}

std::vector<Ref<Node>> NodeFinder::FindNodes(const NodeRange& range, std::vector<NodeType> nodeTypes) {
    NodeFinder finder(range, std::move(nodeTypes));
    return finder.Find();
}

}  // namespace Quiren::Tarnel
