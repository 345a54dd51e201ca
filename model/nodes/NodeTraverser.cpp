#include "model/nodes/NodeTraverser.h"

#include "model/nodes/NodeUtil.h"

namespace Quiren::Tarnel {

void NodeTraverser::Traverse() {
    stopped_ = false;
    bool descend = true;
    Ref<Node> previous;
    const Node* startNode = Range().Start().Node();
    const Node* endNode = Range().End().Node();
    while (!stopped_ && MoveToNextNode(descend, false)) {
        Node* node = CurrentNode();
        if (node == previous.Get())
            continue;
        // Held across the event: a handler may detach the node.
        previous = node;
        if (!node->IsComposite()) {
            descend = false;
            OnNonCompositeNode();
        } else if (CurrentPosition().IsEnd()) {
            if (NodeUtil::IsAncestorOrSelf(startNode, node))
                OnStartNodeAncestor();
        } else if (NodeUtil::IsAncestorOrSelf(endNode, node)) {
            descend = true;
            OnEndNodeAncestor();
        } else {
            descend = false;
            OnMiddleNodeAncestor();
        }
    }
}

}  // namespace Quiren::Tarnel
