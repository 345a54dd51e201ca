#include "model/markup/StructuredDocumentTag.h"

namespace Quiren::Tarnel {

// Declared with CompositeNode, which knows this class only by name.
Markup::StructuredDocumentTag* CompositeNode::GetSdt(int32_t index, bool isDeep) const {
    return static_cast<Markup::StructuredDocumentTag*>(
        GetChild(NodeType::StructuredDocumentTag, index, isDeep));
}

}  // namespace Quiren::Tarnel
