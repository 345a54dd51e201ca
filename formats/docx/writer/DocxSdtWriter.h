// Writes the markup around one content control: before its content the revision range start,
// "w:sdt" with its properties, the "w:sdtContent" start and the range end; after its content a
// second range, the closing tags and its end. The document writer writes the content between.
// Ranged controls pass their inner control at both ends. Keeps no state.
#pragma once

#include <cstdint>

namespace Quiren::Tarnel::Markup {
class StructuredDocumentTag;
}

namespace Quiren::Tarnel::Docx {

class DocxDocumentWriter;

class DocxSdtWriter {
public:
    DocxSdtWriter() = delete;

    static void WriteStart(const Markup::StructuredDocumentTag& sdt, DocxDocumentWriter& writer);
    static void WriteEnd(const Markup::StructuredDocumentTag& sdt, DocxDocumentWriter& writer);

private:
    // The range elements of the control's own revision; nothing (and no id) without one.
    static void WriteRevisionStart(const Markup::StructuredDocumentTag& sdt, DocxDocumentWriter& writer,
                                   int32_t id);
    static void WriteRevisionEnd(const Markup::StructuredDocumentTag& sdt, DocxDocumentWriter& writer,
                                 int32_t id);
    static bool HasRevision(const Markup::StructuredDocumentTag& sdt);
    static void WriteSdtPr(const Markup::StructuredDocumentTag& sdt, DocxDocumentWriter& writer);
    static void WriteContentsRunPr(const Markup::StructuredDocumentTag& sdt, DocxDocumentWriter& writer);
    static void WriteLock(const Markup::StructuredDocumentTag& sdt, DocxDocumentWriter& writer);
    static void WriteDataBinding(const Markup::StructuredDocumentTag& sdt, DocxDocumentWriter& writer);
    static void WriteType(const Markup::StructuredDocumentTag& sdt, DocxDocumentWriter& writer);
    static void WriteList(const Markup::StructuredDocumentTag& sdt, DocxDocumentWriter& writer,
                          bool isComboBox);
    static void WriteDate(const Markup::StructuredDocumentTag& sdt, DocxDocumentWriter& writer);
    static void WriteDocPart(const Markup::StructuredDocumentTag& sdt, DocxDocumentWriter& writer,
                             bool isGallery);
    static void WriteCheckBox(const Markup::StructuredDocumentTag& sdt, DocxDocumentWriter& writer);
    static void WriteRepeatingSection(const Markup::StructuredDocumentTag& sdt, DocxDocumentWriter& writer);
    static void WriteExtensions(const Markup::StructuredDocumentTag& sdt, DocxDocumentWriter& writer);
};

}  // namespace Quiren::Tarnel::Docx
