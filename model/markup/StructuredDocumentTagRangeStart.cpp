#include "model/markup/StructuredDocumentTagRangeStart.h"

#include "model/nodes/NodeUtil.h"

namespace Quiren::Tarnel {

// Declared with CompositeNode, which knows this class only by name.
Markup::StructuredDocumentTagRangeStart* CompositeNode::GetSdtRangeStart(int32_t index, bool isDeep) const {
    return static_cast<Markup::StructuredDocumentTagRangeStart*>(
        GetChild(NodeType::StructuredDocumentTagRangeStart, index, isDeep));
}

namespace Markup {

StructuredDocumentTagRangeStart::StructuredDocumentTagRangeStart(const StructuredDocumentTagRangeStart& other)
    : LeafNodeOf(other) {
    if (!other.control_)
        return;
    Ref<Node> copy = other.control_->Clone(true);
    control_.Reset(static_cast<StructuredDocumentTag*>(copy.Get()));
}

}  // namespace Markup

// Declared with NodeUtil, which knows this class only by its node type.
Node* NodeUtil::GetSdtRangeEnd(const Node* rangeStart) noexcept {
    if (!rangeStart || rangeStart->NodeType() != NodeType::StructuredDocumentTagRangeStart)
        return nullptr;
    return static_cast<const Markup::StructuredDocumentTagRangeStart*>(rangeStart)->RangeEnd();
}

std::pair<Node*, Node*> NodeUtil::GetSdtRangeContentBounds(const Node* rangeStart) {
    if (!rangeStart || rangeStart->NodeType() != NodeType::StructuredDocumentTagRangeStart)
        return {nullptr, nullptr};
    std::vector<Node*> children =
        static_cast<const Markup::StructuredDocumentTagRangeStart*>(rangeStart)->ChildNodes();
    if (children.empty())
        return {nullptr, nullptr};
    return {children.front(), children.back()};
}

}  // namespace Quiren::Tarnel
