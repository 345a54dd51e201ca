#include "model/markup/StructuredDocumentTagRangeStart.h"

namespace Quiren::Tarnel {

// Declared with CompositeNode, which knows this class only by name.
Markup::StructuredDocumentTagRangeStart* CompositeNode::GetSdtRangeStart(int32_t index, bool isDeep) const {
    return static_cast<Markup::StructuredDocumentTagRangeStart*>(
        GetChild(NodeType::StructuredDocumentTagRangeStart, index, isDeep));
}

}  // namespace Quiren::Tarnel
