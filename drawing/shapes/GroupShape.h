// A group of shapes.
#pragma once

#include "drawing/shapes/ShapeBase.h"
#include "model/nodes/DocumentVisitor.h"
#include "model/nodes/NodeUtil.h"

namespace Quiren::Tarnel::Drawing {

class GroupShape : public ShapeBase {
public:
    explicit GroupShape(DocumentBase* document) noexcept : ShapeBase(document) {}

    // Node:
    Tarnel::NodeType NodeType() const override { return NodeType::GroupShape; }
    // CompositeNode:
    VisitorAction AcceptStart(DocumentVisitor& visitor) override { return visitor.VisitGroupShapeStart(this); }
    VisitorAction AcceptEnd(DocumentVisitor& visitor) override { return visitor.VisitGroupShapeEnd(this); }
    bool CanInsert(const Node* newChild) const override { return NodeUtil::IsDrawingObject(newChild); }

protected:
    GroupShape(const GroupShape& other) noexcept = default;
    Ref<Node> ShallowClone() const override { return Ref<Node>(new GroupShape(*this)); }
};

}  // namespace Quiren::Tarnel::Drawing
