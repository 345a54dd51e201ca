// Writes a cell attribute collection as "w:tcPr" for both dialects: every attribute held directly,
// in the markup's element order, the cell's tracked insertion or deletion, and a tracked change
// of the properties ("w:tcPrChange") with the properties before it. Cell widths are not written:
// they travel through the table grid. Keeps no state.
#pragma once

namespace Quiren::Tarnel::Tables {
class CellPr;
}

namespace Quiren::Tarnel::WordML {

class INrxWriterContext;

class NrxCellPrWriter {
public:
    NrxCellPrWriter() = delete;

    // Nothing for null or empty properties.
    static void Write(const Tables::CellPr* pr, INrxWriterContext& context);
    // The content of one "w:tcPr".
    static void WriteProps(const Tables::CellPr& pr, INrxWriterContext& context);
};

}  // namespace Quiren::Tarnel::WordML
