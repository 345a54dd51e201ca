// Reads the web settings part (what a save as a web page uses, the HTML divisions and the frames
// page) into the document's settings. Unknown elements are skipped with the reader's warning;
// web targets and screen sizes outside their vocabularies take their defaults silently; an on/off
// value outside its vocabulary raises InvalidOperationException.
#pragma once

namespace Quiren::Tarnel::Docx {

class DocxDocumentReader;

class DocxWebSettingsReader {
public:
    DocxWebSettingsReader() = delete;

    // Nothing when the main part has no web settings relationship.
    static void Read(DocxDocumentReader& reader);
};

}  // namespace Quiren::Tarnel::Docx
