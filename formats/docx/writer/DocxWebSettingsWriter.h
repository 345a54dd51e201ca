// Writes the web settings part.
// FIXME: does nothing yet; the document keeps what it had.
#pragma once

namespace Quiren::Tarnel::Docx {

class DocxDocumentWriter;

class DocxWebSettingsWriter {
public:
    DocxWebSettingsWriter() = delete;

    static void Write(DocxDocumentWriter& writer);
};

}  // namespace Quiren::Tarnel::Docx
