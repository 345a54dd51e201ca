#include "drawing/shapes/GroupShape.h"

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel {

// Declared with CompositeNode, which knows this class only by name.
Drawing::GroupShape* CompositeNode::GetGroupShape(int32_t index, bool isDeep) const {
    return static_cast<Drawing::GroupShape*>(GetChild(NodeType::GroupShape, index, isDeep));
}

Drawing::GroupShape* Node::AsGroupShape() {
    return As<Drawing::GroupShape>(this);
}

namespace Drawing {

bool GroupShape::CanInsert(const Node* newChild) const {
    const auto* shape = dynamic_cast<const ShapeBase*>(newChild);
    if (shape == nullptr)
        return false;
    if (shape->MarkupLanguage() != MarkupLanguage())
        throw ArgumentException(u"Cannot insert a Shape into a GroupShape with a different markup language");
    if (MarkupLanguage() == ShapeMarkupLanguage::Dml && DmlNode() != nullptr && shape->DmlNode() != nullptr) {
        Core::Dml::DmlNodeType groupType{};
        Core::Dml::DmlNodeType nodeType{};
        if (DmlNode()->TryGetDmlNodeType(groupType) && shape->DmlNode()->TryGetDmlNodeType(nodeType) &&
            (groupType == Core::Dml::DmlNodeType::GraphicFrame ||
             nodeType == Core::Dml::DmlNodeType::GraphicFrame))
            return CanNestDmlNode(groupType, nodeType);
    }
    return shape->NodeType() == NodeType::GroupShape || shape->NodeType() == NodeType::Shape;
}

bool GroupShape::CanNestDmlNode(Core::Dml::DmlNodeType group, Core::Dml::DmlNodeType node) noexcept {
    using Core::Dml::DmlNodeType;
    if (node == DmlNodeType::GraphicFrame)
        return group == DmlNodeType::GroupShape || group == DmlNodeType::LockedCanvas ||
               group == DmlNodeType::Chart || group == DmlNodeType::WordprocessingGroupShape ||
               group == DmlNodeType::ChartEx;
    if (group == DmlNodeType::GraphicFrame)
        return node == DmlNodeType::Chart || node == DmlNodeType::ChartEx || node == DmlNodeType::Diagram;
    return true;
}

}  // namespace Drawing
}  // namespace Quiren::Tarnel
