#include "model/tables/TableFormattingExpander.h"

#include "model/styles/TableStyle.h"
#include "model/tables/Cell.h"
#include "model/tables/Row.h"
#include "model/tables/Table.h"

namespace Quiren::Tarnel::Tables {

namespace {

// Makes `own` hold `expanded` with its own values over it, keeping a copy of what it held.
void Replace(WordAttrCollection& own, AttrCollection& expanded) {
    if (own.ContainsKey(WordAttrCollection::kSysDirectAttrsKey))
        return;
    own.ExpandTo(&expanded);
    if (AttrCollection::Equals(&own, &expanded))
        return;
    Ref<AttrCollection> saved = own.CloneCore();
    own.Clear();
    expanded.CopyTo(own);
    own.SetSysDirectAttrs(std::move(saved));
}

void Restore(WordAttrCollection& own) {
    if (!own.ContainsKey(WordAttrCollection::kSysDirectAttrsKey))
        return;
    Ref<AttrCollection> saved(own.SysDirectAttrs());
    own.Clear();
    saved->CopyTo(own);
}

}  // namespace

void TableFormattingExpander::Expand(Table* table) {
    if (!table || !table->FirstRow())
        return;
    const TableStyle* style = table->Style();
    // The places of the cells are counted along, so a large table is expanded in one pass.
    TableCellFacts facts;
    facts.InTable = true;
    facts.FirstRowHeading = table->FirstRow()->IsHeadingRow();
    bool headingRun = true;
    for (Row* row = table->FirstRow(); row; row = row->NextRow(), ++facts.RowIndex) {
        headingRun = headingRun && row->TablePr()->HeadingFormat();
        facts.FirstRow = facts.RowIndex == 0;
        facts.FirstRowLike = facts.FirstRow || headingRun;
        facts.LastRow = !row->NextRow();
        facts.Options = static_cast<int32_t>(row->TablePr()->StyleOptions());
        facts.ColumnIndex = 0;
        for (Cell* cell = row->FirstCell(); cell; cell = cell->NextCell(), ++facts.ColumnIndex) {
            facts.FirstCell = facts.ColumnIndex == 0;
            facts.LastCell = !cell->NextCell();
            Ref<CellPr> expanded = CellPr::Create();
            style->ExpandCellPr(facts, *expanded);
            Replace(*cell->CellPr(), *expanded);
        }
        Ref<TablePr> expanded = style->GetExpandedTablePr();
        style->GetExpandedRowPr()->ExpandTo(expanded.Get());
        Replace(*row->TablePr(), *expanded);
    }
}

void TableFormattingExpander::RestoreDirectAttrs(Table* table) {
    if (!table)
        return;
    for (Row* row = table->FirstRow(); row; row = row->NextRow()) {
        Restore(*row->TablePr());
        for (Cell* cell = row->FirstCell(); cell; cell = cell->NextCell())
            Restore(*cell->CellPr());
    }
}

}  // namespace Quiren::Tarnel::Tables
