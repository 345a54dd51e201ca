// The live collections of a table's rows and of a row's cells (looking through smart tags and
// content controls), made once and owned by their node.
#pragma once

#include "model/nodes/NodeCollection.h"
#include "model/tables/Cell.h"
#include "model/tables/Row.h"

namespace Quiren::Tarnel::Tables {

class RowCollection final : public TypedNodeCollection<Row> {
public:
    // Owned by `owner`, to which the reference count forwards; null for a standalone collection.
    RowCollection(const Object* owner, CompositeNode* container)
        : TypedNodeCollection(owner, container, NodeType::Row, false) {}

    [[nodiscard]] Array<Ref<Row>> ToArray() { return TypedArray<Row>(); }
};

class CellCollection final : public TypedNodeCollection<Cell> {
public:
    CellCollection(const Object* owner, CompositeNode* container)
        : TypedNodeCollection(owner, container, NodeType::Cell, false) {}

    [[nodiscard]] Array<Ref<Cell>> ToArray() { return TypedArray<Cell>(); }
    // Some cell's CellPr carries a format change.
    [[nodiscard]] bool HasFormatRevision();
};

}  // namespace Quiren::Tarnel::Tables
