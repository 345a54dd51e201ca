// Reads a macro-enabled package's VBA project part, its signature part and the supplemental VBA
// data part into the document.
#pragma once

namespace Quiren::Tarnel::Docx {

class DocxDocumentReader;

// Without a project part nothing is read, whatever else the package holds. Missing signature or
// data parts are no error. A project part that is no compound file raises the compound-file
// reader's error; a malformed data part raises XmlException.
class DocxVbaReader {
public:
    static void Read(DocxDocumentReader& reader);
};

}  // namespace Quiren::Tarnel::Docx
