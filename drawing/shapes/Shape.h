// A shape; a text box holds block-level content. Its geometry and properties come with the shape model.
#pragma once

#include "drawing/shapes/ShapeBase.h"
#include "model/nodes/NodeClass.h"
#include "model/nodes/NodeUtil.h"

namespace Quiren::Tarnel::Drawing {

class Shape : public CompositeNodeOf<Shape, ShapeBase, NodeType::Shape, &DocumentVisitor::VisitShapeStart,
                                     &DocumentVisitor::VisitShapeEnd> {
public:
    explicit Shape(DocumentBase* document) noexcept : CompositeNodeOf(document) {}
    // CompositeNode:
    bool CanInsert(const Node* newChild) const override { return NodeUtil::IsBlockLevelNode(newChild); }

protected:
    Shape(const Shape& other) noexcept = default;
    friend CompositeNodeOf;
};

}  // namespace Quiren::Tarnel::Drawing
