// Told before and after every checked insertion and removal of a node in a document.
#pragma once

#include "base/core/Object.h"

namespace Quiren::Tarnel {

class NodeChangingArgs;

class INodeChangingCallback : public Object {
public:
    virtual void NodeInserting(NodeChangingArgs& args) = 0;
    virtual void NodeInserted(NodeChangingArgs& args) = 0;
    virtual void NodeRemoving(NodeChangingArgs& args) = 0;
    virtual void NodeRemoved(NodeChangingArgs& args) = 0;
};

}  // namespace Quiren::Tarnel
