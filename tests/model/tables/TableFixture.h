// Small tables for the table tests: a table of rows × columns cells, each cell holding one
// paragraph, appended to the body of a document.
#pragma once

#include <cstdint>
#include <vector>

#include "model/document/Document.h"
#include "model/nodes/Body.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"
#include "model/nodes/Section.h"
#include "model/tables/Cell.h"
#include "model/tables/Row.h"
#include "model/tables/Table.h"

namespace Quiren::Tarnel::Tables {

inline Ref<Cell> MakeCell(Document* doc, int32_t width = 0) {
    auto cell = MakeRef<Cell>(doc);
    cell->AppendChild(MakeRef<Paragraph>(doc).Get());
    if (width != 0)
        cell->CellPr()->SetWidth(width);
    return cell;
}

// Rows of cell widths (0 leaves the width unset).
inline Table* AppendTable(Document* doc, const std::vector<std::vector<int32_t>>& widths) {
    auto table = MakeRef<Table>(doc);
    for (const auto& rowWidths : widths) {
        auto row = MakeRef<Row>(doc);
        for (int32_t width : rowWidths)
            row->AppendChild(MakeCell(doc, width).Get());
        table->AppendChild(row.Get());
    }
    Body* body = doc->FirstSection()->Body();
    body->InsertBefore(table.Get(), body->LastChild());
    return table.Get();
}

inline Table* AppendTable(Document* doc, int32_t rows, int32_t columns) {
    return AppendTable(
        doc, std::vector<std::vector<int32_t>>(static_cast<size_t>(rows),
                                               std::vector<int32_t>(static_cast<size_t>(columns), 0)));
}

}  // namespace Quiren::Tarnel::Tables
