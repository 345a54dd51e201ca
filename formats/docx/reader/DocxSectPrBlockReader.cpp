#include "formats/docx/reader/DocxSectPrBlockReader.h"

#include "formats/docx/reader/DocxReaderFactory.h"
#include "formats/docx/reader/DocxTableReader.h"
#include "formats/wordml/NrxDocumentReaderBase.h"
#include "formats/wordml/NrxReaderBases.h"
#include "formats/wordml/NrxRunReaderBase.h"
#include "model/formatting/RunPr.h"

namespace Quiren::Tarnel::Docx {

void DocxSectPrBlockReader::ReadParagraph(WordML::NrxDocumentReaderBase& reader) {
    const NodeType container = reader.CurContainer()->NodeType();
    if (container == NodeType::Paragraph || container == NodeType::StructuredDocumentTag) {
        (void)DocxReaderFactory::RunReader().ReadTextLevelElement(reader, RunPr::Create());
        return;
    }
    // A section break this paragraph carries is not followed: it stands inside a section's
    // properties already.
    (void)DocxReaderFactory::ParaReader().Read(reader);
}

void DocxSectPrBlockReader::ReadTable(WordML::NrxDocumentReaderBase& reader) {
    DocxTableReader::Read(reader);
}

void DocxSectPrBlockReader::Register() {
    static DocxSectPrBlockReader instance;
    WordML::SetSectPrBlockReader(&instance);
}

}  // namespace Quiren::Tarnel::Docx
