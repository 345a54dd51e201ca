#include "model/markup/StructuredDocumentTagRangeEnd.h"

namespace Quiren::Tarnel {

// Declared with CompositeNode, which knows this class only by name.
Markup::StructuredDocumentTagRangeEnd* CompositeNode::GetSdtRangeEnd(int32_t index, bool isDeep) const {
    return static_cast<Markup::StructuredDocumentTagRangeEnd*>(
        GetChild(NodeType::StructuredDocumentTagRangeEnd, index, isDeep));
}

Markup::StructuredDocumentTagRangeEnd* Node::AsStructuredDocumentTagRangeEnd() {
    return As<Markup::StructuredDocumentTagRangeEnd>(this);
}

}  // namespace Quiren::Tarnel
