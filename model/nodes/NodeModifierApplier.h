// Runs a node modifier over every node of a range in place: each leaf, and each container that
// lies wholly inside the range. The modifier is not owned.
#pragma once

#include "model/nodes/NodeTraverser.h"

namespace Quiren::Tarnel {

class NodeModifierApplier : public NodeTraverser {
public:
    NodeModifierApplier(NodeRange range, INodeModifier* modifier)
        : NodeTraverser(std::move(range)), modifier_(modifier) {}

    void ApplyModifier() { Traverse(); }

protected:
    // NodeTraverser:
    void OnNonCompositeNode() override { Apply(); }
    void OnMiddleNodeAncestor() override { Apply(); }

private:
    void Apply() { static_cast<void>(ExtractRangeNode(CurrentNode(), modifier_, nullptr, false, true)); }

    INodeModifier* modifier_;  // not owned
};

}  // namespace Quiren::Tarnel
