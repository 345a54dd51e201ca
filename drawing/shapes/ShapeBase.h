// The base of the drawing nodes (shapes and group shapes).
#pragma once

#include "model/nodes/CompositeNode.h"

namespace Quiren::Tarnel::Drawing {

class ShapeBase : public CompositeNode {
protected:
    explicit ShapeBase(DocumentBase* document) noexcept : CompositeNode(document) {}
    ShapeBase(const ShapeBase& other) noexcept = default;
};

}  // namespace Quiren::Tarnel::Drawing
