#include "drawing/shapes/Shape.h"

namespace Quiren::Tarnel {

// Declared with CompositeNode, which knows this class only by name.
Drawing::Shape* CompositeNode::GetShape(int32_t index, bool isDeep) const {
    return static_cast<Drawing::Shape*>(GetChild(NodeType::Shape, index, isDeep));
}

}  // namespace Quiren::Tarnel
