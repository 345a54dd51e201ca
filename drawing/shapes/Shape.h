// A shape; a text box holds block-level content. Its geometry and properties come with the shape model.
#pragma once

#include "drawing/shapes/ImageData.h"
#include "drawing/shapes/ShapeBase.h"
#include "drawing/shapes/ShapeType.h"
#include "model/nodes/NodeClass.h"
#include "model/nodes/NodeUtil.h"

namespace Quiren::Tarnel::Drawing {

class Shape : public CompositeNodeOf<Shape, ShapeBase, NodeType::Shape, &DocumentVisitor::VisitShapeStart,
                                     &DocumentVisitor::VisitShapeEnd> {
public:
    explicit Shape(DocumentBase* document) noexcept : CompositeNodeOf(document) {}
    Shape(DocumentBase* document, Drawing::ShapeType shapeType) noexcept
        : CompositeNodeOf(document), shapeType_(shapeType) {}

    // FIXME: `Rectangle` for a shape made without a type, until the shape model sets it.
    [[nodiscard]] Drawing::ShapeType ShapeType() const noexcept { return shapeType_; }
    // Made on first use and kept; a copy of the shape gets its own copy.
    [[nodiscard]] Drawing::ImageData* ImageData();
    // CompositeNode:
    bool CanInsert(const Node* newChild) const override { return NodeUtil::IsBlockLevelNode(newChild); }

protected:
    Shape(const Shape& other)
        : CompositeNodeOf(other),
          shapeType_(other.shapeType_),
          imageData_(other.imageData_ ? other.imageData_->Clone() : nullptr) {}
    friend CompositeNodeOf;

private:
    Drawing::ShapeType shapeType_ = Drawing::ShapeType::Rectangle;
    Ref<Drawing::ImageData> imageData_;
};

}  // namespace Quiren::Tarnel::Drawing
