// A group of shapes. Its children are shapes and groups of its own markup language, placed in the
// group's coordinate space.
#pragma once

#include "drawing/dml/DmlNodeType.h"
#include "drawing/shapes/HandleRecords.h"
#include "drawing/shapes/ShapeBase.h"
#include "model/nodes/NodeClass.h"
#include "model/nodes/NodeUtil.h"

namespace Quiren::Tarnel::Drawing {

class GroupShape
    : public CompositeNodeOf<GroupShape, ShapeBase, NodeType::GroupShape,
                             &DocumentVisitor::VisitGroupShapeStart, &DocumentVisitor::VisitGroupShapeEnd> {
public:
    // A VML group.
    explicit GroupShape(DocumentBase* document) : GroupShape(document, ShapeMarkupLanguage::Vml) {}
    // A group of the markup.
    // FIXME: a DrawingML group gets its DrawingML group node when the DrawingML tree lands.
    GroupShape(DocumentBase* document, ShapeMarkupLanguage markupLanguage)
        : CompositeNodeOf(document, markupLanguage) {
        SetShapeType(Drawing::ShapeType::Group);
    }

    // CompositeNode: shapes and groups only; a shape of the other markup language raises
    // ArgumentException.
    bool CanInsert(const Node* newChild) const override;

    [[nodiscard]] Drawing::EditAs EditAs() const {
        return FetchShapeAttr(ShapePr::kEditAs).AsEnum<Drawing::EditAs>();
    }
    void SetEditAs(Drawing::EditAs value) {
        SetShapeAttrInternal(ShapePr::kEditAs, AttrValue::FromEnum(value));
    }
    // A relative width does not apply to an inline DrawingML group.
    [[nodiscard]] bool IsPercentWidthInapplicable() const {
        return IsInline() && MarkupLanguage() != ShapeMarkupLanguage::Vml;
    }

    // Whether a DrawingML node of the kind may go into a DrawingML group of the kind: a graphic
    // frame only into groups, canvases and charts, and into a graphic frame only charts and diagrams.
    [[nodiscard]] static bool CanNestDmlNode(Core::Dml::DmlNodeType group,
                                             Core::Dml::DmlNodeType node) noexcept;

protected:
    GroupShape(const GroupShape& other) noexcept = default;
    friend CompositeNodeOf;
};

}  // namespace Quiren::Tarnel::Drawing
