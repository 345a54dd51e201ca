// Forwards each clone notification to several listeners, in order. The listeners are not owned.
#pragma once

#include <span>
#include <vector>

#include "model/nodes/INodeCloningListener.h"

namespace Quiren::Tarnel {

class CompositeNodeCloningListener : public INodeCloningListener {
public:
    void Add(INodeCloningListener* listener) { listeners_.push_back(listener); }
    // A composite of the non-null listeners, in order.
    [[nodiscard]] static CompositeNodeCloningListener Union(
        std::span<INodeCloningListener* const> listeners) {
        CompositeNodeCloningListener composite;
        for (INodeCloningListener* listener : listeners)
            if (listener)
                composite.Add(listener);
        return composite;
    }

    // INodeCloningListener:
    void NotifyNodeCloned(const Node* sourceNode, Node* copy) override {
        for (INodeCloningListener* listener : listeners_)
            listener->NotifyNodeCloned(sourceNode, copy);
    }

private:
    std::vector<INodeCloningListener*> listeners_;  // not owned
};

}  // namespace Quiren::Tarnel
