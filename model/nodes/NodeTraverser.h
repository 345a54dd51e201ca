// The four-event walk over a range that removal and copying build on: the leaves inside the range,
// the containers wholly inside it (middle ancestors), the containers the range start cuts through
// (left at their end) and those the range end cuts through (entered at their start). Each node
// raises at most one event; the walk steps through runs character by character so that it can
// stop exactly at an end offset.
#pragma once

#include "model/nodes/NodeEnumerator.h"

namespace Quiren::Tarnel {

class NodeTraverser : public NodeEnumerator {
public:
    explicit NodeTraverser(NodeRange range) : NodeEnumerator(std::move(range), true) {}

    // Walks the whole range unless an event calls StopTraverse.
    void Traverse();
    void StopTraverse() noexcept { stopped_ = true; }

protected:
    virtual void OnStartNodeAncestor() {}
    virtual void OnMiddleNodeAncestor() {}
    virtual void OnEndNodeAncestor() {}
    virtual void OnNonCompositeNode() {}

private:
    bool stopped_ = false;
};

}  // namespace Quiren::Tarnel
