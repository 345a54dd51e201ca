#include "drawing/shapes/Shape.h"

#include "base/core/Exceptions.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/Paragraph.h"

namespace Quiren::Tarnel::Drawing {

Shape::Shape(DocumentBase* document, Drawing::ShapeType shapeType)
    : CompositeNodeOf(document, ShapeMarkupLanguage::Vml) {
    if (!IsAllowedShapeTypes(shapeType) || !HasVmlPresetGeometry(shapeType))
        throw NotSupportedException(u"Cannot create shapes of this type.");
    SetShapeType(shapeType);
}

Shape::Shape(DocumentBase* document) : CompositeNodeOf(document, ShapeMarkupLanguage::Vml) {}

Shape::Shape(DocumentBase* document, ShapeMarkupLanguage markupLanguage)
    : CompositeNodeOf(document, markupLanguage) {}

bool Shape::HasVmlPresetGeometry(Drawing::ShapeType type) noexcept {
    const auto value = static_cast<int32_t>(type);
    return IsAllowedShapeTypes(type) && !(value >= 203 && value <= 246);
}

Drawing::ImageData* Shape::ImageData() const {
    if (!CanHaveImage())
        return nullptr;
    if (!imageData_)
        imageData_.Reset(new Drawing::ImageData(const_cast<Shape*>(this)));
    return imageData_.Get();
}

bool Shape::HasImage() const {
    const Drawing::ImageData* imageData = ImageData();
    return imageData && imageData->HasImage();
}

bool Shape::HasImageBytes() const {
    const Drawing::ImageData* imageData = ImageData();
    return imageData && imageData->HasImageBytes();
}

Paragraph* Shape::FirstParagraph() const {
    for (Node* child = FirstChild(); child; child = child->NextSibling())
        if (child->NodeType() == NodeType::Paragraph)
            return static_cast<Paragraph*>(child);
    return nullptr;
}

Paragraph* Shape::LastParagraph() const {
    for (Node* child = LastChild(); child; child = child->PreviousSibling())
        if (child->NodeType() == NodeType::Paragraph)
            return static_cast<Paragraph*>(child);
    return nullptr;
}

void Shape::SetScriptText(const String& value) {
    if (value.IsNull())
        throw ArgumentNullException(u"value");
    SetShapeAttrInternal(kScriptText, AttrValue::FromString(value));
}

void Shape::SetScriptType(const String& value) {
    if (value.IsNull())
        throw ArgumentNullException(u"value");
    SetShapeAttrInternal(kScriptType, AttrValue::FromString(value));
}

}  // namespace Quiren::Tarnel::Drawing

namespace Quiren::Tarnel {

// Declared with CompositeNode, which knows this class only by name.
Drawing::Shape* CompositeNode::GetShape(int32_t index, bool isDeep) const {
    return static_cast<Drawing::Shape*>(GetChild(NodeType::Shape, index, isDeep));
}

// Declared with Paragraph, which knows shapes only by name.
bool Paragraph::CanInsert(const Node* newChild) const {
    // FIXME: lines (shape type 20) count as text boxes here once shapes know their type.
    if (newChild->NodeType() == NodeType::Shape &&
        static_cast<const Drawing::ShapeBase*>(newChild)->IsTextBox()) {
        auto* shape = static_cast<const Drawing::ShapeBase*>(GetAncestor(NodeType::Shape));
        if (shape && shape->IsTextBox())
            return false;
    }
    return NodeUtil::IsInlineLevelNode(newChild);
}

Drawing::Shape* Node::AsShape() {
    return As<Drawing::Shape>(this);
}

}  // namespace Quiren::Tarnel

namespace Quiren::Tarnel {

// Declared with DocumentBase, which knows shapes only by name.
Drawing::Shape* DocumentBase::BackgroundShape() const {
    return static_cast<Drawing::Shape*>(backgroundShape_.Get());
}

void DocumentBase::SetBackgroundShapeSafe(Drawing::Shape* shape) {
    if (shape && shape->Document() != this)
        throw ArgumentException(u"The shape belongs to another document.");
    backgroundShape_.Reset(shape);
}

}  // namespace Quiren::Tarnel
