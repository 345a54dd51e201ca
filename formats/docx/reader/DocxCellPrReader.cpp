#include "formats/docx/reader/DocxCellPrReader.h"

namespace Quiren::Tarnel::Docx {

bool DocxCellPrReader::ReadFormatSpecific(const String&, WordML::NrxDocumentReaderBase&, Tables::CellPr&) {
    return false;
}

}  // namespace Quiren::Tarnel::Docx
