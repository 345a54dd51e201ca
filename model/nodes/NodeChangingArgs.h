// The record passed to node-changing callbacks: which node, from where, to where, and how.
#pragma once

#include "base/core/Enum.h"
#include "base/core/Object.h"
#include "model/nodes/CompositeNode.h"

namespace Quiren::Tarnel {

#define QUIREN_NODE_CHANGING_ACTION(X) X(Insert, 0) X(Remove, 1)
QUIREN_ENUM(NodeChangingAction, QUIREN_NODE_CHANGING_ACTION)

// Read-only after construction. Holds its nodes strongly, so a callback may keep it.
class NodeChangingArgs : public Object {
public:
    NodeChangingArgs(Tarnel::Node* node, CompositeNode* oldParent, CompositeNode* newParent,
                     NodeChangingAction action)
        : node_(node), oldParent_(oldParent), newParent_(newParent), action_(action) {}

    [[nodiscard]] Tarnel::Node* Node() const noexcept { return node_.Get(); }
    // Null for an insertion (a moved node was first removed from its old place).
    [[nodiscard]] CompositeNode* OldParent() const noexcept { return oldParent_.Get(); }
    // Null for a removal.
    [[nodiscard]] CompositeNode* NewParent() const noexcept { return newParent_.Get(); }
    [[nodiscard]] NodeChangingAction Action() const noexcept { return action_; }

private:
    Ref<Tarnel::Node> node_;
    Ref<CompositeNode> oldParent_;
    Ref<CompositeNode> newParent_;
    NodeChangingAction action_;
};

}  // namespace Quiren::Tarnel
