// The package-level reader of WordprocessingML packages. For now it offers what format detection
// needs: three probes that look into single entries of a ZIP archive without opening it as a
// document. FIXME: the reader itself (package opening, conformance, properties, the main document entry)
// comes with the DOCX reader.
#pragma once

#include "base/core/String.h"
#include "model/loading/LoadFormat.h"

namespace Quiren {
class Stream;
}

namespace Quiren::Tarnel::Docx {

class DocxReader {
public:
    DocxReader() = delete;

    // The load format the first main-document content type of a "[Content_Types].xml" names (Docx,
    // Docm, Dotx, Dotm, compared exactly, in document order); Unknown when none does.
    [[nodiscard]] static LoadFormat DetectLoadFormat(Stream& contentTypes);
    // Whether the package relationships ("_rels/.rels") hold a digital-signature origin.
    [[nodiscard]] static bool IsDigitalSignaturePresent(Stream& packageRelationships);
    // Whether the main document's relationships ("word/_rels/document.xml.rels") hold a VBA project.
    [[nodiscard]] static bool IsVbaProjectPresent(Stream& documentRelationships);
    // Whether a relationships file holds a relationship of exactly that type.
    [[nodiscard]] static bool ContainsRelationshipOfType(Stream& relationships, const String& type);

    // Lends the three probes to format detection.
    static void RegisterProbes();
};

}  // namespace Quiren::Tarnel::Docx
