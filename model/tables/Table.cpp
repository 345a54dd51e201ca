#include "model/tables/Table.h"

#include "model/nodes/NodeUtil.h"

namespace Quiren::Tarnel {

// Declared with CompositeNode, which knows this class only by name.
Tables::Table* CompositeNode::GetTable(int32_t index, bool isDeep) const {
    return static_cast<Tables::Table*>(GetChild(NodeType::Table, index, isDeep));
}

// Declared with NodeUtil for the same reason.
Tables::Table* NodeUtil::GetTable(const Node* node) noexcept {
    if (node->NodeType() == NodeType::Table)
        return static_cast<Tables::Table*>(const_cast<Node*>(node));
    return static_cast<Tables::Table*>(node->GetStoryAncestor(NodeType::Table));
}

}  // namespace Quiren::Tarnel
