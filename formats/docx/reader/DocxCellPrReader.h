// The cell properties reader of the package dialect: the shared cell properties reading, plus the
// dialect's own children of "tcPr".
//
// FIXME: "tcPrChange", "cellIns" and "cellDel" become revisions once the revision marks reader
// reads them; until then they are skipped with the unsupported-element warning.
#pragma once

#include "formats/wordml/NrxCellPrReaderBase.h"

namespace Quiren::Tarnel::Docx {

class DocxCellPrReader final : public WordML::NrxCellPrReaderBase {
public:
    using NrxCellPrReaderBase::NrxCellPrReaderBase;

protected:
    bool ReadFormatSpecific(const String& localName, WordML::NrxDocumentReaderBase& reader,
                            Tables::CellPr& target) override;
};

}  // namespace Quiren::Tarnel::Docx
