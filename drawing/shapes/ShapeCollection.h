// The live collection of every Shape below a container at any depth, as a story keeps it.
#pragma once

#include "drawing/shapes/Shape.h"
#include "model/nodes/NodeCollection.h"

namespace Quiren::Tarnel::Drawing {

class ShapeCollection final : public TypedNodeCollection<Shape> {
public:
    // Owned by `owner`, to which the reference count forwards; null for a standalone collection.
    ShapeCollection(const Object* owner, CompositeNode* container)
        : TypedNodeCollection(owner, container, NodeType::Shape, true) {}
};

}  // namespace Quiren::Tarnel::Drawing
