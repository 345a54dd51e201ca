#include "model/tables/DocRtfGridHandler.h"

#include "model/document/Document.h"
#include "model/loading/LoadFormat.h"
#include "model/tables/Table.h"

namespace Quiren::Tarnel::Tables {

bool DocRtfGridHandler::IsGridStoredInCellWidths(const Table* table) {
    const auto* document = table ? dynamic_cast<const Document*>(table->Document()) : nullptr;
    if (!document)
        return false;
    switch (document->OriginalLoadFormat()) {
        case LoadFormat::Doc:
        case LoadFormat::Dot:
        case LoadFormat::DocPreWord60:
        case LoadFormat::Rtf:
            return true;
        default:
            return false;
    }
}

void DocRtfGridHandler::GetGridAndSpansFromCellWidths(Table* table) {
    if (table)
        table->CellWidthsToTableGrid();
}

}  // namespace Quiren::Tarnel::Tables
