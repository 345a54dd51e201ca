#include "drawing/shapes/GroupShape.h"

namespace Quiren::Tarnel {

// Declared with CompositeNode, which knows this class only by name.
Drawing::GroupShape* CompositeNode::GetGroupShape(int32_t index, bool isDeep) const {
    return static_cast<Drawing::GroupShape*>(GetChild(NodeType::GroupShape, index, isDeep));
}

Drawing::GroupShape* Node::AsGroupShape() {
    return As<Drawing::GroupShape>(this);
}

}  // namespace Quiren::Tarnel
