// The live collection of the runs among a container's children (looking through smart tags and
// content controls), as a paragraph keeps it.
#pragma once

#include "model/nodes/NodeCollection.h"
#include "model/nodes/Run.h"

namespace Quiren::Tarnel {

class RunCollection final : public TypedNodeCollection<Run> {
public:
    // Owned by `owner`, to which the reference count forwards; null for a standalone collection.
    RunCollection(const Object* owner, CompositeNode* container)
        : TypedNodeCollection(owner, container, NodeType::Run, false) {}

    [[nodiscard]] Array<Ref<Run>> ToArray() { return TypedArray<Run>(); }
};

}  // namespace Quiren::Tarnel
