// Reads the styles part into the document's style sheet.
// FIXME: does nothing yet; the document keeps what it had.
#pragma once

namespace Quiren::Tarnel::Docx {

class DocxDocumentReader;

class DocxStylesReader {
public:
    DocxStylesReader() = delete;

    static void Read(DocxDocumentReader& reader);
};

}  // namespace Quiren::Tarnel::Docx
