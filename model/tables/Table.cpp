#include "model/tables/Table.h"

namespace Quiren::Tarnel {

// Declared with CompositeNode, which knows this class only by name.
Tables::Table* CompositeNode::GetTable(int32_t index, bool isDeep) const {
    return static_cast<Tables::Table*>(GetChild(NodeType::Table, index, isDeep));
}

}  // namespace Quiren::Tarnel
