// What the enumerator of a live node collection needs from what it walks: a node collection, or a
// composite node's own child list.
#pragma once

#include "base/core/Object.h"

namespace Quiren::Tarnel {

class CompositeNode;
class Node;

class INodeCollection {
public:
    virtual ~INodeCollection() = default;
    // Steps from `node` (the container to start) to the next match, stored in `current` (null at
    // the end). Returns the node from which the match or the end was reached.
    virtual Node* GetNextMatchingNode(Node* node, Ref<Node>& current) = 0;
    [[nodiscard]] virtual CompositeNode* Container() const = 0;
};

}  // namespace Quiren::Tarnel
