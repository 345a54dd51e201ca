// A group of shapes.
#pragma once

#include "drawing/shapes/ShapeBase.h"
#include "model/nodes/NodeClass.h"
#include "model/nodes/NodeUtil.h"

namespace Quiren::Tarnel::Drawing {

class GroupShape
    : public CompositeNodeOf<GroupShape, ShapeBase, NodeType::GroupShape,
                             &DocumentVisitor::VisitGroupShapeStart, &DocumentVisitor::VisitGroupShapeEnd> {
public:
    // A VML group.
    // FIXME: the group's type, coordinate space and members come with the group shapes.
    explicit GroupShape(DocumentBase* document) : CompositeNodeOf(document, ShapeMarkupLanguage::Vml) {
        SetShapeType(Drawing::ShapeType::Group);
    }
    // CompositeNode:
    bool CanInsert(const Node* newChild) const override { return NodeUtil::IsDrawingObject(newChild); }

protected:
    GroupShape(const GroupShape& other) noexcept = default;
    friend CompositeNodeOf;
};

}  // namespace Quiren::Tarnel::Drawing
