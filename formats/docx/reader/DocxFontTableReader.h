// Reads the font table part into the document's font list.
// FIXME: does nothing yet; the document keeps what it had.
#pragma once

namespace Quiren::Tarnel::Docx {

class DocxDocumentReader;

class DocxFontTableReader {
public:
    DocxFontTableReader() = delete;

    static void Read(DocxDocumentReader& reader);
};

}  // namespace Quiren::Tarnel::Docx
