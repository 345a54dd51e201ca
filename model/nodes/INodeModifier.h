// Transforms each node that a range walk extracts (used by copying and by applying a change to
// every node of a range).
#pragma once

#include "base/core/Object.h"

namespace Quiren::Tarnel {

class INodeCloningListener;
class Node;

class INodeModifier {
public:
    virtual ~INodeModifier() = default;
    // The node to use instead of `extracted` (copied or taken from `source`), or null to drop it.
    virtual Ref<Node> Modify(Node* source, Ref<Node> extracted, bool modifyChildren,
                             INodeCloningListener* cloningListener) = 0;
};

}  // namespace Quiren::Tarnel
