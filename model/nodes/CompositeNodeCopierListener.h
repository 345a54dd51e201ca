// Forwards clone and copy notifications to several listeners that hear both, in order. The
// listeners are not owned.
#pragma once

#include <vector>

#include "model/nodes/INodeCloningListener.h"
#include "model/nodes/INodeCopierListener.h"

namespace Quiren::Tarnel {

class INodeCloningAndCopierListener : public INodeCloningListener, public INodeCopierListener {};

class CompositeNodeCopierListener : public INodeCloningAndCopierListener {
public:
    void Add(INodeCloningAndCopierListener* listener) { listeners_.push_back(listener); }

    // INodeCloningListener:
    void NotifyNodeCloned(const Node* sourceNode, Node* copy) override {
        for (INodeCloningAndCopierListener* listener : listeners_)
            listener->NotifyNodeCloned(sourceNode, copy);
    }
    // INodeCopierListener:
    void NotifyNodeRangeCopied(const NodeRange& sourceRange, const NodeRange& copiedRange) override {
        for (INodeCloningAndCopierListener* listener : listeners_)
            listener->NotifyNodeRangeCopied(sourceRange, copiedRange);
    }

private:
    std::vector<INodeCloningAndCopierListener*> listeners_;  // not owned
};

}  // namespace Quiren::Tarnel
