// Writes the font table part.
// FIXME: does nothing yet; the document keeps what it had.
#pragma once

namespace Quiren::Tarnel::Docx {

class DocxDocumentWriter;

class DocxFontTableWriter {
public:
    DocxFontTableWriter() = delete;

    static void Write(DocxDocumentWriter& writer);
};

}  // namespace Quiren::Tarnel::Docx
