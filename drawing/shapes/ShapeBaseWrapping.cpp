// The wrapping, anchoring and text-box members of ShapeBase.
#include "base/util/ConvertUtilCore.h"
#include "drawing/shapes/Shape.h"
#include "drawing/shapes/ShapeBase.h"
#include "model/nodes/NodeUtil.h"

namespace Quiren::Tarnel::Drawing {
namespace {

constexpr double kWrapEmusPerPoint = 12700.0;

bool IsTextboxTextBlank(const String& text) {
    for (char16_t c : text.View())
        if (!IsWhiteSpace(c))
            return false;
    return true;
}

// Whether some Shape strictly below `root` passes the test; a walk in document order without
// recursion, so deep nesting from a document cannot exhaust the stack.
template <typename Test>
bool AnyShapeBelowMatches(const ShapeBase& root, Test test) {
    for (Node* node = root.NextPreOrderOfType(&root, NodeType::Shape); node != nullptr;
         node = node->NextPreOrderOfType(&root, NodeType::Shape))
        if (test(static_cast<const Shape&>(*node)))
            return true;
    return false;
}

}  // namespace

Drawing::WrapSide ShapeBase::WrapSide() const {
    return FetchShapeAttr(ShapePr::kWrapSide).AsEnum<Drawing::WrapSide>();
}

void ShapeBase::SetWrapSide(Drawing::WrapSide value) {
    SetShapeAttrInternal(ShapePr::kWrapSide, AttrValue::FromEnum(value));
}

double ShapeBase::DistanceOf(int32_t key) const {
    return FetchShapeAttr(key).AsInt32() / kWrapEmusPerPoint;
}

void ShapeBase::SetDistance(int32_t key, double points) {
    SetShapeAttrInternal(key, AttrValue::FromInt32(ConvertUtilCore::PointToEmu(points)));
}

bool ShapeBase::IsNeedDummyWhenInline() const {
    return !(IsImage() || IsOle() || IsHorizontalRule() || IsWordArt() || IsCustomShape());
}

bool ShapeBase::HasTextbox() const {
    if (TextboxId() > 0 || LinkedTextboxId() > 0)
        return true;
    const Node* first = FirstNonAnnotationChild();
    return first != nullptr && NodeUtil::IsBlockLevelNode(first);
}

bool ShapeBase::HasTextBoxes() const {
    if (NodeType() == Tarnel::NodeType::Shape)
        return HasChildNodes();
    return AnyShapeBelowMatches(*this, [](const Shape& shape) { return shape.HasChildNodes(); });
}

bool ShapeBase::HasNonEmptyTextbox() const {
    if (!HasTextbox())
        return false;
    if (!IsTextboxTextBlank(GetText()))
        return true;
    return AnyShapeBelowMatches(*this, [](const Shape& shape) { return shape.HasImage(); });
}

Drawing::LayoutFlow ShapeBase::LayoutFlow() const {
    if (MarkupLanguage() != ShapeMarkupLanguage::Vml)
        return Drawing::LayoutFlow::Horizontal;
    AttrValue own = GetDirectShapeAttr(ShapePr::kLayoutFlow);
    if (own.IsNull())
        own = ShapePr::FetchDefaultAttr(ShapePr::kLayoutFlow);
    return own.AsEnum<Drawing::LayoutFlow>();
}

}  // namespace Quiren::Tarnel::Drawing
