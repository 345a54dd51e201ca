// Writes the web settings part of every package: what a save as a web page uses, the HTML
// divisions (when a paragraph or row refers to one) and the frames page.
#pragma once

namespace Quiren::Tarnel::Docx {

class DocxDocumentWriter;

class DocxWebSettingsWriter {
public:
    DocxWebSettingsWriter() = delete;

    // The part always exists; with default settings it holds only its root.
    static void Write(DocxDocumentWriter& writer);
};

}  // namespace Quiren::Tarnel::Docx
