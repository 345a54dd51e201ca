#include "model/tables/TableMerger.h"

#include <vector>

#include "model/tables/Table.h"

namespace Quiren::Tarnel::Tables {

namespace {

Table* AsTable(Node* node) noexcept {
    return node && node->NodeType() == NodeType::Table ? static_cast<Table*>(node) : nullptr;
}

bool SameGrid(Table& a, Table& b) {
    const AttrValue left = a.TablePr()->GetDirectAttr(TablePr::kTableGrid);
    const AttrValue right = b.TablePr()->GetDirectAttr(TablePr::kTableGrid);
    if (left.IsNull() || right.IsNull())
        return left.IsNull() && right.IsNull();
    const auto* x = left.As<Collections::IntList>();
    const auto* y = right.As<Collections::IntList>();
    if (!x || !y || x->Count() != y->Count())
        return false;
    for (int32_t i = 0; i < x->Count(); ++i)
        if (x->Item(i) != y->Item(i))
            return false;
    return true;
}

// Null while the next sibling is a table; else the run ending at `table`, first table first.
std::vector<Table*> RunEndingAt(Table* table) {
    std::vector<Table*> run;
    if (!table || AsTable(table->NextSibling()))
        return run;
    run.push_back(table);
    for (Table* previous = AsTable(table->PreviousSibling()); previous;
         previous = AsTable(previous->PreviousSibling()))
        run.insert(run.begin(), previous);
    return run;
}

void MoveRowsInto(Table& first, const std::vector<Table*>& run) {
    for (size_t i = 1; i < run.size(); ++i) {
        Ref<Table> joined(run[i]);
        while (Node* child = joined->FirstChild())
            first.AppendChild(child);
        joined->Remove();
    }
}

}  // namespace

Table* TableMerger::JoinAdjacentTablesCombineGrids(Table* table) {
    std::vector<Table*> run = RunEndingAt(table);
    if (run.empty())
        return nullptr;
    Table& first = *run.front();
    bool sameGrids = true;
    for (size_t i = 1; i < run.size(); ++i)
        sameGrids = sameGrids && SameGrid(first, *run[i]);
    MoveRowsInto(first, run);
    if (!sameGrids) {
        for (int32_t key : {TablePr::kTableGrid, TablePr::kCalculatedGrid, TablePr::kGridColumns})
            first.TablePr()->Remove(key);
        first.CellWidthsToTableGrid();
    }
    return &first;
}

Table* TableMerger::JoinAdjacentTablesDiscardGrids(Table* table) {
    std::vector<Table*> run = RunEndingAt(table);
    if (run.empty())
        return nullptr;
    Table& first = *run.front();
    MoveRowsInto(first, run);
    for (int32_t key : {TablePr::kTableGrid, TablePr::kCalculatedGrid, TablePr::kGridColumns})
        first.TablePr()->Remove(key);
    return &first;
}

}  // namespace Quiren::Tarnel::Tables
