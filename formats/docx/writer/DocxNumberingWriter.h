// Writes the numbering part; no part when the document has no lists.
// FIXME: does nothing yet; the document keeps what it had.
#pragma once

namespace Quiren::Tarnel::Docx {

class DocxDocumentWriter;

class DocxNumberingWriter {
public:
    DocxNumberingWriter() = delete;

    static void Write(DocxDocumentWriter& writer);
};

}  // namespace Quiren::Tarnel::Docx
