#include "model/nodes/NodeReplacer.h"

#include <algorithm>

#include "model/nodes/CompositeNode.h"

namespace Quiren::Tarnel {

void NodeReplacer::NotifyNodeCloned(const Node* sourceNode, Node* copy) {
    if (std::find(nodeTypes_.begin(), nodeTypes_.end(), sourceNode->NodeType()) != nodeTypes_.end())
        CollectClone(sourceNode, copy);
}

void NodeReplacer::NotifyNodeRangeCopied(const NodeRange&, const NodeRange&) {
    if (clones_.empty())
        return;
    for (const Ref<Node>& clone : clones_)
        ReplaceCollectedNode(clone.Get());
    FinalizeReplace();
}

void CompositeNodeReplacer::ReplaceCollectedNode(Node* clone) {
    CompositeNode* parent = clone->ParentNode();
    if (!parent)
        return;
    if (clone->IsComposite()) {
        auto* composite = static_cast<CompositeNode*>(clone);
        while (Node* child = composite->FirstChild())
            parent->InsertBefore(child, clone);
    }
    clone->Remove();
}

}  // namespace Quiren::Tarnel
