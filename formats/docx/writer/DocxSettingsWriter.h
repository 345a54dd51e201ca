// Writes the settings part.
// FIXME: does nothing yet; the document keeps what it had.
#pragma once

namespace Quiren::Tarnel::Docx {

class DocxDocumentWriter;

class DocxSettingsWriter {
public:
    DocxSettingsWriter() = delete;

    static void Write(DocxDocumentWriter& writer);
};

}  // namespace Quiren::Tarnel::Docx
