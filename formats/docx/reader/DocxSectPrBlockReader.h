// Paragraphs and tables met inside section properties, read by the package dialect's readers
// whatever the dialect of the source (the section properties reader of the shared layer reaches
// them through the seam it declares; RegisterBuiltInFormats registers this reader). Inside a
// paragraph's properties the block is placed by the run content's recovery, next to that
// paragraph, so no paragraph ever holds a block. Keeps no state.
#pragma once

#include "formats/wordml/INrxSectPrBlockReader.h"

namespace Quiren::Tarnel::Docx {

class DocxSectPrBlockReader final : public WordML::INrxSectPrBlockReader {
public:
    void ReadParagraph(WordML::NrxDocumentReaderBase& reader) override;
    void ReadTable(WordML::NrxDocumentReaderBase& reader) override;

    // Makes the shared instance the section properties reader's block reader.
    static void Register();
};

}  // namespace Quiren::Tarnel::Docx
