#include "model/builder/BookmarkUtil.h"

#include <algorithm>

#include "model/nodes/BookmarkEnd.h"
#include "model/nodes/BookmarkStart.h"
#include "model/nodes/NodeType.h"
#include "model/nodes/NodeUtil.h"
#include "model/tables/Cell.h"
#include "model/tables/Row.h"
#include "model/tables/Table.h"

namespace Quiren::Tarnel {

namespace {

constexpr int32_t kRowLevel = 4;

Tables::Cell* CellAt(Tables::Row* row, int32_t column) {
    if (!row || column < 0)
        return nullptr;
    return static_cast<Tables::Cell*>(row->GetChild(NodeType::Cell, column, false));
}

}  // namespace

Tables::Table* BookmarkUtil::GetColumnBookmarkTable(BookmarkStart* start, BookmarkEnd* end) {
    if (!start || !end)
        return nullptr;
    Node* common = Node::GetCommonAncestor(start, end);
    if (!common)
        return nullptr;
    if (common->NodeType() == NodeType::Row)
        return static_cast<Tables::Row*>(common)->ParentTable();
    if (common->NodeType() == NodeType::Table)
        return static_cast<Tables::Table*>(common);
    auto* table = static_cast<Tables::Table*>(start->GetAncestor(NodeType::Table));
    if (!table)
        return nullptr;
    for (auto* outer = static_cast<Tables::Table*>(table->GetAncestor(NodeType::Table));
         outer && outer->IsAncestorNode(common);
         outer = static_cast<Tables::Table*>(outer->GetAncestor(NodeType::Table)))
        table = outer;
    return table;
}

Tables::Cell* BookmarkUtil::GetColumnBookmarkFirstCell(BookmarkStart* start, BookmarkEnd* end) {
    Tables::Table* table = GetColumnBookmarkTable(start, end);
    if (!table)
        return nullptr;
    Tables::Row* row = nullptr;
    if (start->NodeLevel() == kRowLevel) {
        Node* next = start->NextNonMarkupCompositeLimited();
        row = next && next->NodeType() == NodeType::Row ? static_cast<Tables::Row*>(next) : nullptr;
    } else {
        row = static_cast<Tables::Row*>(start->GetAncestor(NodeType::Row));
        while (row && row->ParentTable() != table)
            row = static_cast<Tables::Row*>(row->GetAncestor(NodeType::Row));
    }
    return CellAt(row, std::min(start->FirstColumn(), start->LastColumn()));
}

Tables::Cell* BookmarkUtil::GetColumnBookmarkLastCell(BookmarkStart* start, BookmarkEnd* end) {
    Tables::Table* table = GetColumnBookmarkTable(start, end);
    if (!table)
        return nullptr;
    Tables::Row* row = nullptr;
    if (end->IsAncestorNode(table)) {
        for (Node* node = end; node && node != table && !row; node = node->ParentNode()) {
            Node* before = node->PreviousNonMarkupNodeLimited();
            while (before && NodeUtil::IsCrossStructureAnnotation(before))
                before = before->PreviousNonMarkupNodeLimited();
            if (before && before->NodeType() == NodeType::Row &&
                static_cast<Tables::Row*>(before)->ParentTable() == table)
                row = static_cast<Tables::Row*>(before);
        }
    } else {
        row = table->LastRow();
    }
    return CellAt(row, std::max(start->FirstColumn(), start->LastColumn()));
}

}  // namespace Quiren::Tarnel
