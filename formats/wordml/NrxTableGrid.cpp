#include "formats/wordml/NrxTableGrid.h"

#include <algorithm>
#include <limits>

#include "base/util/MathUtil.h"
#include "formats/wordml/NrxXmlBuilder.h"
#include "formats/wordml/NrxXmlReader.h"
#include "model/formatting/FormatRevision.h"
#include "model/tables/Cell.h"
#include "model/tables/Row.h"
#include "model/tables/Table.h"
#include "model/tables/properties/CellPr.h"
#include "model/tables/properties/TableGridAttr.h"
#include "model/tables/properties/TablePr.h"

namespace Quiren::Tarnel::WordML {

using Collections::IntList;
using Tables::Cell;
using Tables::CellPr;
using Tables::Row;
using Tables::Table;
using Tables::TablePr;

namespace {

int32_t Narrow(int64_t value) noexcept {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int32_t FetchInt(const WordAttrCollection& attrs, int32_t key, RevisionsView view) {
    return attrs.FetchAttr(key, view).AsInt32();
}

int64_t SpanOf(const Cell& cell, RevisionsView view) {
    return std::max(1, FetchInt(*cell.CellPr(), CellPr::kGridSpan, view));
}

int64_t GridBeforeOf(const Row& row, RevisionsView view) {
    return std::max(0, FetchInt(*row.TablePr(), TablePr::kGridBefore, view));
}

int64_t GridAfterOf(const Row& row, RevisionsView view) {
    return std::max(0, FetchInt(*row.TablePr(), TablePr::kGridAfter, view));
}

int64_t SumColumns(const IntList& grid, int64_t from, int64_t to) {
    int64_t sum = 0;
    for (int64_t i = from; i < to; ++i)
        sum += grid[static_cast<int32_t>(i)];
    return sum;
}

IntList* GridInView(Table& table, RevisionsView view) {
    return table.TablePr()->GetDirectAttr(TablePr::kTableGrid, view).As<IntList>();
}

}  // namespace

// Reading.

void NrxTableGrid::ReadTblGrid(NrxXmlReader& reader, TablePr& target,
                               Saving::OoxmlComplianceInfo* compliance) {
    auto grid = MakeRef<IntList>();
    target.SetAttr(TablePr::kTableGrid, AttrValue::FromObject(grid));
    const String name = reader.LocalName();
    while (reader.ReadChild(name)) {
        const String child = reader.LocalName();
        if (child == u"gridCol") {
            const String width = reader.ReadAttribute(u"w", String());
            grid->Add(width.IsNull() ? 0
                                     : MathUtil::DoubleToInt(NrxXmlReader::ConvertUniversalMeasure(
                                           width, NrxUnit::Twip, compliance)));
        } else if (child == u"tblGridChange") {
            ReadTblGridChange(reader, target, compliance);
        } else {
            reader.IgnoreElement();
        }
    }
    BackupTableGrid(target);
}

void NrxTableGrid::ReadTblGridChange(NrxXmlReader& reader, TablePr& target,
                                     Saving::OoxmlComplianceInfo* compliance) {
    const String name = reader.LocalName();
    while (reader.ReadChild(name)) {
        if (reader.LocalName() != u"tblGrid") {
            reader.IgnoreElement();
            continue;
        }
        const AttrValue current = target.GetDirectAttr(TablePr::kTableGrid);
        if (!target.FormatRevision())
            target.SetFormatRevision(MakeRef<FormatRevision>(TablePr::Create(), String(u"")));
        target.FormatRevision()->RevPr()->SetAttr(TablePr::kTableGrid, current);
        ReadTblGrid(reader, target, compliance);
    }
    BackupTableGrid(target);
}

// Cell widths.

void NrxTableGrid::TableGridToCellWidths(Row& row, std::vector<Ref<Table>>& tablesWithMissingGrid) {
    Table* table = row.ParentTable();
    if (!table)
        return;
    // The grid only changes while the first row is handled, so the full check (a sum over every
    // column) runs once per table; later rows only look for a grid at all. Checking the sum for
    // every row would cost rows times columns.
    const IntList* grid = GetTableGrid(*table->TablePr());
    const bool valid = row.IsFirstRow() ? HasValidTableGrid(*table->TablePr()) : grid && grid->Count() > 0;
    if (!valid) {
        BuildTableGridFromFirstRow(*table);
        tablesWithMissingGrid.emplace_back(table);
    }
    if (table->TablePr()->FormatRevision())
        TableGridToCellWidths(row, RevisionsView::Original);
    TableGridToCellWidths(row, RevisionsView::Final);
}

bool NrxTableGrid::HasValidTableGrid(const TablePr& tablePr) {
    const IntList* grid = GetTableGrid(tablePr);
    return grid && grid->Count() > 0 && SumColumns(*grid, 0, grid->Count()) > 0;
}

void NrxTableGrid::BuildTableGridFromFirstRow(Table& table) {
    auto grid = MakeRef<IntList>();
    table.TablePr()->SetAttr(TablePr::kTableGrid, AttrValue::FromObject(grid));
    Row* first = table.FirstRow();
    if (!first)
        return;
    for (Cell* cell = first->FirstCell(); cell; cell = cell->NextCell()) {
        cell->CellPr()->ValidateWidth();
        grid->Add(cell->CellPr()->Width());
    }
}

void NrxTableGrid::ValidateTableGrid(IntList& grid, const Row& row, RevisionsView view) {
    int64_t needed = GridBeforeOf(row, view) + GridAfterOf(row, view);
    for (const Cell* cell = row.FirstCell(); cell && needed < kMaxWidenedColumns; cell = cell->NextCell())
        needed += SpanOf(*cell, view);
    needed = std::min<int64_t>(needed, kMaxWidenedColumns);
    if (grid.Count() >= needed)
        return;
    if (row.TablePr()->AllowAutoFit()) {
        const int32_t width = Narrow(SumColumns(grid, 0, grid.Count()) / needed);
        grid.Clear();
        for (int64_t i = 0; i < needed; ++i)
            grid.Add(width);
        return;
    }
    while (grid.Count() < needed)
        grid.Add(kAppendedColumnWidth);
}

void NrxTableGrid::UpdateWidthBefore(const IntList& grid, Row& row, RevisionsView view) {
    const int64_t before = std::min<int64_t>(GridBeforeOf(row, view), grid.Count());
    const int32_t width = Narrow(SumColumns(grid, 0, before));
    TablePr& pr = *row.TablePr();
    if (view == RevisionsView::Final && pr.FormatRevision())
        pr.RevisedPr()->SetWidthBeforeTwips(width);
    else
        pr.SetWidthBeforeTwips(width);
}

void NrxTableGrid::TableGridToCellWidths(Row& row, RevisionsView view) {
    Table* table = row.ParentTable();
    IntList* grid = table ? GridInView(*table, view) : nullptr;
    if (!grid)
        return;
    if (row.IsFirstRow())
        ValidateTableGrid(*grid, row, view);
    UpdateWidthBefore(*grid, row, view);
    if (grid->Count() == 0)
        return;
    const int64_t count = grid->Count();
    int64_t index = std::min(GridBeforeOf(row, view), count);
    for (Cell* cell = row.FirstCell(); cell; cell = cell->NextCell()) {
        const int64_t end = std::min(index + SpanOf(*cell, view), count);
        const int32_t width = Narrow(SumColumns(*grid, index, end));
        index = end;
        CellPr& pr = *cell->CellPr();
        if (view == RevisionsView::Final) {
            pr.RevisedPr()->SetWidth(width);
            // Without a change of the grid the old grid is this one: a cell whose own properties
            // changed keeps its width in them too (else it is written 0 wide).
            if (pr.FormatRevision() && !table->TablePr()->FormatRevision())
                pr.SetWidth(width);
        } else if (pr.FormatRevision()) {
            pr.SetWidth(width);
        }
    }
}

IntList* NrxTableGrid::GetTableGrid(const AttrCollection& attrs) {
    return attrs.GetDirectAttr(TablePr::kTableGrid).As<IntList>();
}

void NrxTableGrid::BackupTableGrid(TablePr& tablePr) {
    if (const IntList* grid = GetTableGrid(tablePr))
        tablePr.SetAttr(TablePr::kGridColumns,
                        AttrValue::FromObject(MakeRef<Tables::TableGridColumnsAttr>(grid)));
}

// Writing.

namespace {

void WriteColumns(NrxXmlBuilder& builder, const IntList& grid) {
    for (int32_t i = 0; i < grid.Count(); ++i) {
        builder.StartElement(u"w:gridCol");
        builder.WriteAttribute(String(u"w:w"), grid[i]);
        builder.EndElement();
    }
}

}  // namespace

void NrxTableGrid::WriteTblGrid(NrxXmlBuilder& builder, Table& table) {
    TablePr& pr = *table.TablePr();
    const IntList* current = GetTableGrid(*pr.RevisedPr());
    const IntList* before = pr.FormatRevision() ? GetTableGrid(pr) : nullptr;
    if (!current)
        return;
    builder.StartElement(u"w:tblGrid");
    WriteColumns(builder, *current);
    if (before) {
        builder.StartElement(u"w:tblGridChange");
        builder.StartElement(u"w:tblGrid");
        WriteColumns(builder, *before);
        builder.EndElement();
        builder.EndElement();
    }
    builder.EndElement();
}

}  // namespace Quiren::Tarnel::WordML
