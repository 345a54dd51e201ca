// The table grid ("tblGrid": the column widths of a table, with an optional tracked change of the
// grid) read and written for both dialects, and the cell widths a row takes from it: each cell is
// as wide as the grid columns it spans.
//
// The grid is an IntList of twips under key 5103 of the table node's own TablePr; with a tracked
// change the collection holds the grid before the change and its format revision the current one.
// Every computation runs in one revisions view: Original reads without the format revision, Final
// with it applied.
//
// Input is hostile: a span below 1 counts as 1 and a grid-before or grid-after below 0 as 0; sums
// and column counts run in 64 bits; a grid shorter than its first row needs is widened to at most
// kMaxWidenedColumns. Nothing here raises for malformed grids.
#pragma once

#include <cstdint>
#include <vector>

#include "base/collections/TypedList.h"
#include "base/core/Object.h"
#include "model/formatting/RevisionsView.h"

namespace Quiren::Tarnel {
class AttrCollection;
}
namespace Quiren::Tarnel::Saving {
class OoxmlComplianceInfo;
}
namespace Quiren::Tarnel::Tables {
class Row;
class Table;
class TablePr;
}  // namespace Quiren::Tarnel::Tables

namespace Quiren::Tarnel::WordML {

class NrxXmlBuilder;
class NrxXmlReader;

class NrxTableGrid {
public:
    NrxTableGrid() = delete;

    // Editing tools limit tables to a few dozen columns, and the table model itself to a few
    // hundred; 4096 leaves generated tables ample room while a single hostile span (up to
    // 2^31 - 1) can no longer make the widening append billions of columns.
    static constexpr int32_t kMaxWidenedColumns = 4096;
    // What a widened grid appends when the first row may not resize its columns.
    static constexpr int32_t kAppendedColumnWidth = 360;

    // Reads the current "tblGrid" into key 5103 of `target` (and a copy under 5107).
    static void ReadTblGrid(NrxXmlReader& reader, Tables::TablePr& target,
                            Saving::OoxmlComplianceInfo* compliance);
    // Reads the current "tblGridChange": the grid read so far becomes the revision's grid and the
    // inner "tblGrid" the grid before the change.
    static void ReadTblGridChange(NrxXmlReader& reader, Tables::TablePr& target,
                                  Saving::OoxmlComplianceInfo* compliance);

    // After a row has been read: its cells' widths and its width before, from the table's grid,
    // which is first built from the first row when the table has no usable one (the table then
    // joins `tablesWithMissingGrid`). Nothing for a row outside a table.
    static void TableGridToCellWidths(Tables::Row& row,
                                      std::vector<Ref<Tables::Table>>& tablesWithMissingGrid);
    // Key 5103 is held directly with at least one column and a positive sum.
    [[nodiscard]] static bool HasValidTableGrid(const Tables::TablePr& tablePr);
    static void BuildTableGridFromFirstRow(Tables::Table& table);
    // Widens `grid` in place when it has fewer columns than the row needs.
    static void ValidateTableGrid(Collections::IntList& grid, const Tables::Row& row, RevisionsView view);
    static void UpdateWidthBefore(const Collections::IntList& grid, Tables::Row& row, RevisionsView view);
    static void TableGridToCellWidths(Tables::Row& row, RevisionsView view);
    // The direct grid, or null.
    [[nodiscard]] static Collections::IntList* GetTableGrid(const AttrCollection& attrs);
    static void BackupTableGrid(Tables::TablePr& tablePr);

    // "w:tblGrid" with the current grid, and inside it "w:tblGridChange" with the grid before a
    // tracked change. Nothing when the table has no grid.
    static void WriteTblGrid(NrxXmlBuilder& builder, Tables::Table& table);
};

}  // namespace Quiren::Tarnel::WordML
