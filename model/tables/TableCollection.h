// The live collection of the tables among a container's children (not deep), as a story keeps it.
#pragma once

#include "model/nodes/NodeCollection.h"
#include "model/tables/Table.h"

namespace Quiren::Tarnel::Tables {

class TableCollection final : public TypedNodeCollection<Table> {
public:
    // Owned by `owner`, to which the reference count forwards; null for a standalone collection.
    TableCollection(const Object* owner, CompositeNode* container)
        : TypedNodeCollection(owner, container, NodeType::Table, false) {}

    [[nodiscard]] Array<Ref<Table>> ToArray() { return TypedArray<Table>(); }
};

}  // namespace Quiren::Tarnel::Tables
