// Told about every node that a clone copies.
#pragma once

namespace Quiren::Tarnel {

class Node;

class INodeCloningListener {
public:
    virtual ~INodeCloningListener() = default;
    // Called once per copied node, after the copy is made and before its children are copied.
    virtual void NotifyNodeCloned(const Node* sourceNode, Node* copy) = 0;
};

}  // namespace Quiren::Tarnel
