#include "model/markup/StructuredDocumentTagRangeStart.h"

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
}  // namespace Quiren::Tarnel
