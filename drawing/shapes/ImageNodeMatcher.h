// Matches the shapes that hold an image, for the live collections of pictures.
#pragma once

#include "drawing/shapes/ShapeBase.h"
#include "model/nodes/NodeMatcher.h"

namespace Quiren::Tarnel::Drawing {

class ImageNodeMatcher final : public NodeTypeMatcher {
public:
    ImageNodeMatcher() noexcept : NodeTypeMatcher(NodeType::Shape) {}

    // NodeMatcher:
    [[nodiscard]] bool IsMatch(const Node* node) const override {
        return NodeTypeMatcher::IsMatch(node) && static_cast<const ShapeBase*>(node)->HasImage();
    }
};

}  // namespace Quiren::Tarnel::Drawing
