// A shape; a text box holds block-level content. Its geometry and properties come with the shape model.
#pragma once

#include "drawing/shapes/ShapeBase.h"
#include "model/nodes/DocumentVisitor.h"
#include "model/nodes/NodeUtil.h"

namespace Quiren::Tarnel::Drawing {

class Shape : public ShapeBase {
public:
    explicit Shape(DocumentBase* document) noexcept : ShapeBase(document) {}

    // Node:
    Tarnel::NodeType NodeType() const override { return NodeType::Shape; }
    // CompositeNode:
    VisitorAction AcceptStart(DocumentVisitor& visitor) override { return visitor.VisitShapeStart(this); }
    VisitorAction AcceptEnd(DocumentVisitor& visitor) override { return visitor.VisitShapeEnd(this); }
    bool CanInsert(const Node* newChild) const override { return NodeUtil::IsBlockLevelNode(newChild); }

protected:
    Shape(const Shape& other) noexcept = default;
    Ref<Node> ShallowClone() const override { return Ref<Node>(new Shape(*this)); }
};

}  // namespace Quiren::Tarnel::Drawing
