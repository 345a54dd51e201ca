// Joins tables that follow each other with nothing between them (a document shows them as one
// table). Callers walk the tables in document order and call for each: a table whose next
// sibling is a table waits (null); the last table of a run joins the run into its first table,
// which is returned (the table itself when it follows no table). Markup nodes between tables keep
// them apart.
#pragma once

namespace Quiren::Tarnel::Tables {

class Table;

class TableMerger {
public:
    TableMerger() = delete;

    // After loading: the joined table's grid is derived again from the cell widths when the
    // tables' grids differ.
    static Table* JoinAdjacentTablesCombineGrids(Table* table);
    // Before saving: the joined table drops its grid, calculated grid and stored grid columns.
    static Table* JoinAdjacentTablesDiscardGrids(Table* table);
};

}  // namespace Quiren::Tarnel::Tables
