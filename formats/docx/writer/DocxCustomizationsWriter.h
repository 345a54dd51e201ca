// Writes the document's key maps, allocated commands and attached toolbar bytes as the
// customizations part beside the main part (and the toolbar part beside that).
#pragma once

namespace Quiren::Tarnel::Docx {

class DocxDocumentWriter;

class DocxCustomizationsWriter {
public:
    DocxCustomizationsWriter() = delete;
    // Nothing when the document has no customizations. A key map type outside the known ones
    // raises the invalid-operation error "Unknown keymap type.".
    static void Write(DocxDocumentWriter& writer);
};

}  // namespace Quiren::Tarnel::Docx
