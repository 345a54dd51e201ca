// Reads the theme part of the main document.
// FIXME: does nothing yet; the document keeps what it had.
#pragma once

namespace Quiren::Tarnel::Docx {

class DocxDocumentReader;

class DocxThemeReader {
public:
    DocxThemeReader() = delete;

    static void Read(DocxDocumentReader& reader);
};

}  // namespace Quiren::Tarnel::Docx
