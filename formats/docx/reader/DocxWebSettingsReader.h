// Reads the web settings part.
// FIXME: does nothing yet; the document keeps what it had.
#pragma once

namespace Quiren::Tarnel::Docx {

class DocxDocumentReader;

class DocxWebSettingsReader {
public:
    DocxWebSettingsReader() = delete;

    static void Read(DocxDocumentReader& reader);
};

}  // namespace Quiren::Tarnel::Docx
