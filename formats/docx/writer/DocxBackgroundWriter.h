// Writes the document's background shape as `w:background` in the main part.
#pragma once

namespace Quiren::Tarnel::Docx {

class DocxDocumentWriter;

// Writes nothing when the document has no background or its shape shows nothing (no fill).
// FIXME: writes the element with its colour and theme texts only; the shape inside comes with the
// shape writers.
class DocxBackgroundWriter {
public:
    // Called with the main part's builder current, before `w:body`.
    static void Write(DocxDocumentWriter& writer);
};

}  // namespace Quiren::Tarnel::Docx
