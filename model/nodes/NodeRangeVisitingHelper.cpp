#include "model/nodes/NodeRangeVisitingHelper.h"

#include "model/nodes/CompositeNode.h"

namespace Quiren::Tarnel {

void NodeRangeVisitingHelper::SendVisitorToNodeRange() {
    Reset();
    while (MoveToNextNode()) {
        Ref<Node> node(CurrentNode());
        if (node->IsComposite()) {
            static_cast<void>(static_cast<CompositeNode*>(node.Get())->AcceptStart(visitor_));
            continue;
        }
        if (Ref<Node> extracted = ExtractCurrentNode(modifier_, behavior_))
            static_cast<void>(extracted->Accept(visitor_));
    }
}

void NodeRangeVisitingHelper::OnMoved(PositionMoveKind kind) {
    if (kind != PositionMoveKind::Above)
        return;
    Ref<Node> node(CurrentNode());
    if (node->IsComposite())
        static_cast<void>(static_cast<CompositeNode*>(node.Get())->AcceptEnd(visitor_));
}

}  // namespace Quiren::Tarnel
