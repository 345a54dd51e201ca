// Turns a table's style formatting into direct formatting of its rows and cells, for writers of
// formats that have no table styles, and puts the direct formatting back afterwards. Each changed
// collection keeps a copy of its own attributes under the saved-direct-attributes key (9999)
// until RestoreDirectAttrs.
#pragma once

namespace Quiren::Tarnel::Tables {

class Table;

class TableFormattingExpander {
public:
    TableFormattingExpander() = delete;

    // Rows take the style's table and row properties, cells the style's cell formatting for
    // their place (regions included); direct values win. A collection expanded before is left.
    static void Expand(Table* table);
    // Every row and cell that was expanded gets its own attributes back.
    static void RestoreDirectAttrs(Table* table);
};

}  // namespace Quiren::Tarnel::Tables
