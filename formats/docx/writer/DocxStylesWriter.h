// Writes the styles part.
// FIXME: does nothing yet; the document keeps what it had.
#pragma once

namespace Quiren::Tarnel::Docx {

class DocxDocumentWriter;

class DocxStylesWriter {
public:
    DocxStylesWriter() = delete;

    static void Write(DocxDocumentWriter& writer);
};

}  // namespace Quiren::Tarnel::Docx
