// Restores the document reader's previous part reader when a part reader's work ends, whichever
// way it ends: pair it with a successful switch or push.
#pragma once

#include "formats/docx/reader/DocxDocumentReader.h"

namespace Quiren::Tarnel::Docx {

class DocxPartReaderScope {
public:
    explicit DocxPartReaderScope(DocxDocumentReader& reader) noexcept : reader_(reader) {}
    DocxPartReaderScope(const DocxPartReaderScope&) = delete;
    DocxPartReaderScope& operator=(const DocxPartReaderScope&) = delete;
    ~DocxPartReaderScope() { reader_.RestorePartReader(); }

private:
    DocxDocumentReader& reader_;
};

}  // namespace Quiren::Tarnel::Docx
