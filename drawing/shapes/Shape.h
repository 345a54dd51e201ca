// A shape that is not a group: picture, text box, WordArt, preset or custom geometry, line, OLE
// object, control, chart. Its children, when it has any, are the block-level nodes of its text-box
// story. The views over it (image data, ...) are made on first use and kept; a copy gets its own.
#pragma once

#include "drawing/shapes/ImageData.h"
#include "drawing/shapes/LayoutFlow.h"
#include "drawing/shapes/ShapeBase.h"
#include "drawing/shapes/ShapeType.h"
#include "model/nodes/NodeClass.h"
#include "model/nodes/NodeUtil.h"

namespace Quiren::Tarnel {
class Paragraph;
}

namespace Quiren::Tarnel::Drawing {

class Shape : public CompositeNodeOf<Shape, ShapeBase, NodeType::Shape, &DocumentVisitor::VisitShapeStart,
                                     &DocumentVisitor::VisitShapeEnd> {
public:
    // A VML shape of the type. A type that cannot be made directly (NonPrimitive, CustomShape,
    // OleControl, OleObject) or has no VML preset geometry (SingleCornerSnipped 203 to ChartX 246)
    // raises NotSupportedException "Cannot create shapes of this type.".
    Shape(DocumentBase* document, Drawing::ShapeType shapeType);
    // A VML shape with no type set, for readers and converters.
    explicit Shape(DocumentBase* document);
    // A shape of the markup with no type set.
    Shape(DocumentBase* document, ShapeMarkupLanguage markupLanguage);

    // Whether the type has a VML preset: false for the types above that have none.
    [[nodiscard]] static bool HasVmlPresetGeometry(Drawing::ShapeType type) noexcept;

    // The picture view; null for a Group-type shape.
    [[nodiscard]] Drawing::ImageData* ImageData() const;
    [[nodiscard]] bool HasImage() const override;
    [[nodiscard]] bool HasImageBytes() const;
    [[nodiscard]] bool ExtrusionEnabled() const { return GraphicData().ExtrusionEnabled(); }
    [[nodiscard]] bool ShadowEnabled() const { return GraphicData().ShadowEnabled(); }
    [[nodiscard]] Paragraph* FirstParagraph() const;
    [[nodiscard]] Paragraph* LastParagraph() const;
    [[nodiscard]] String ScriptText() const { return FetchShapeAttr(kScriptText).AsString(); }
    void SetScriptText(const String& value);
    [[nodiscard]] String ScriptType() const { return FetchShapeAttr(kScriptType).AsString(); }
    void SetScriptType(const String& value);

    // The shape's text flows vertically: a layout flow of TopToBottomIdeographic, BottomToTop,
    // TopToBottom or Vertical.
    [[nodiscard]] static bool HasVerticalTextFlow(const ShapeBase& shape) {
        switch (shape.GraphicData().LayoutFlow()) {
            case LayoutFlow::TopToBottomIdeographic:
            case LayoutFlow::BottomToTop:
            case LayoutFlow::TopToBottom:
            case LayoutFlow::Vertical:
                return true;
            default:
                return false;
        }
    }

    // CompositeNode: a text-box story holds block-level nodes.
    // FIXME: a DrawingML shape's containment follows its DrawingML node kind once the tree exists.
    bool CanInsert(const Node* newChild) const override { return NodeUtil::IsBlockLevelNode(newChild); }

protected:
    // The copy makes its own views on first use.
    Shape(const Shape& other) : CompositeNodeOf(other) {}
    friend CompositeNodeOf;

private:
    static constexpr int32_t kScriptText = 910;
    static constexpr int32_t kScriptType = 919;

    mutable OwnedPtr<Drawing::ImageData> imageData_;
};

}  // namespace Quiren::Tarnel::Drawing
