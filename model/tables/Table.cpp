#include "model/tables/Table.h"

#include "model/nodes/NodeUtil.h"
#include "model/nodes/Paragraph.h"
#include "model/tables/Cell.h"
#include "model/tables/Row.h"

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

// Declared with Paragraph: the cell, row and table around a paragraph.
Tables::Cell* Paragraph::ParentCell() const noexcept {
    CompositeNode* parent = FirstNonMarkupParentNode();
    return parent && parent->NodeType() == NodeType::Cell ? static_cast<Tables::Cell*>(parent) : nullptr;
}

Tables::Row* Paragraph::ParentRow() const noexcept {
    Tables::Cell* cell = ParentCell();
    CompositeNode* row = cell ? cell->ParentNode() : nullptr;
    return row && row->NodeType() == NodeType::Row ? static_cast<Tables::Row*>(row) : nullptr;
}

Tables::Table* Paragraph::ParentTable() const noexcept {
    Tables::Row* row = ParentRow();
    CompositeNode* table = row ? row->ParentNode() : nullptr;
    return table && table->NodeType() == NodeType::Table ? static_cast<Tables::Table*>(table) : nullptr;
}

}  // namespace Quiren::Tarnel
