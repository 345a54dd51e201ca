// Reads the numbering part into the document's lists.
// FIXME: does nothing yet; the document keeps what it had.
#pragma once

namespace Quiren::Tarnel::Docx {

class DocxDocumentReader;

class DocxNumberingReader {
public:
    DocxNumberingReader() = delete;

    static void Read(DocxDocumentReader& reader);
};

}  // namespace Quiren::Tarnel::Docx
