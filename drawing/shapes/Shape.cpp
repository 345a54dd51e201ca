#include "drawing/shapes/Shape.h"

#include "base/core/Exceptions.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/Paragraph.h"

namespace Quiren::Tarnel::Drawing {

Drawing::ImageData* Shape::ImageData() {
    if (!imageData_)
        imageData_ = MakeRef<Drawing::ImageData>();
    return imageData_.Get();
}

}  // namespace Quiren::Tarnel::Drawing

namespace Quiren::Tarnel {

namespace Drawing {

Drawing::ShapePr& ShapeBase::ShapePr() {
    if (!shapePr_.pr)
        shapePr_.pr = ShapePr::Create();
    return *shapePr_.pr;
}

}  // namespace Drawing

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
