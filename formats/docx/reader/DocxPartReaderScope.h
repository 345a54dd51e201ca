// Returns the document reader to the entry it read before a successful switch, however reading
// the switched-to entry ends.
#pragma once

#include "formats/docx/reader/DocxDocumentReader.h"

namespace Quiren::Tarnel::Docx {

class DocxPartReaderScope {
public:
    explicit DocxPartReaderScope(DocxDocumentReader& reader) noexcept : reader_(reader) {}
    DocxPartReaderScope(const DocxPartReaderScope&) = delete;
    DocxPartReaderScope& operator=(const DocxPartReaderScope&) = delete;
    ~DocxPartReaderScope() { (void)reader_.RestorePartReader(); }

private:
    DocxDocumentReader& reader_;
};

}  // namespace Quiren::Tarnel::Docx
