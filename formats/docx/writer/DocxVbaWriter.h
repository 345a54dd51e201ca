// Writes the document's VBA project into a macro-enabled package: the project part, its signature
// part and the supplemental VBA data part.
#pragma once

namespace Quiren::Tarnel::Docx {

class DocxDocumentWriter;

// Writes nothing for a document without macros. Whether the save's format may hold macros is the
// package writer's check, made before.
class DocxVbaWriter {
public:
    static void Write(DocxDocumentWriter& writer);
};

}  // namespace Quiren::Tarnel::Docx
