// Reads the footnotes and endnotes parts; the notes are placed where the body refers to them.
// FIXME: does nothing yet; the document keeps what it had.
#pragma once

namespace Quiren::Tarnel::Docx {

class DocxDocumentReader;

class DocxFootnotesReader {
public:
    DocxFootnotesReader() = delete;

    static void Read(DocxDocumentReader& reader);
};

}  // namespace Quiren::Tarnel::Docx
