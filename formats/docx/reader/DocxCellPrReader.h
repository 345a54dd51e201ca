// The cell properties reader of the package dialect: the shared cell properties reading, plus the
// dialect's own children of "tcPr": the tracked cell change "tcPrChange" and the cell marks
// "cellIns" and "cellDel", read by the revision marks reader.
#pragma once

#include "formats/wordml/NrxCellPrReaderBase.h"

namespace Quiren::Tarnel::Docx {

class DocxAnnotationReader;

class DocxCellPrReader final : public WordML::NrxCellPrReaderBase {
public:
    using NrxCellPrReaderBase::NrxCellPrReaderBase;
    // Reads the revisions; without it they are skipped with the unsupported-element warning.
    void SetAnnotationReader(const DocxAnnotationReader* annotationReader) noexcept {
        annotationReader_ = annotationReader;
    }

protected:
    bool ReadFormatSpecific(const String& localName, WordML::NrxDocumentReaderBase& reader,
                            Tables::CellPr& target) override;

private:
    const DocxAnnotationReader* annotationReader_ = nullptr;
};

}  // namespace Quiren::Tarnel::Docx
