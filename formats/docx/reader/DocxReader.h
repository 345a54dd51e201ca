// The package-level reader of WordprocessingML packages: opens the package (zipped or flat),
// decides the conformance class, and hands the main document part to the document reader. It also
// offers format detection three probes that look into single entries of a ZIP archive without
// opening it as a document.
//
// FIXME: digital signatures, task panes and the custom parts nobody reads are
// not loaded yet; a package holding signatures loads without them, with a warning.
#pragma once

#include <memory>

#include "base/core/Object.h"
#include "base/core/String.h"
#include "formats/wordml/DocxRelationshipTypes.h"
#include "model/loading/LoadFormat.h"

namespace Quiren {
class Stream;
}
namespace Quiren::Xml {
class AnyXmlReader;
}
namespace Quiren::OpcPackaging {
class OpcPackageBase;
class OpcPackagePart;
}  // namespace Quiren::OpcPackaging
namespace Quiren::Tarnel {
class Document;
class WarningCallbackCoreAdapter;
}  // namespace Quiren::Tarnel
namespace Quiren::Tarnel::Loading {
class LoadOptions;
}

namespace Quiren::Tarnel::Docx {

class DocxReader {
public:
    // Opens the package in the form the document's original load format names (Docx, Docm, Dotx,
    // Dotm zipped; the four Flat OPC formats flat); any other format raises
    // InvalidOperationException "Unexpected LoadFormat value {0}.".
    DocxReader(Stream& stream, Document& document, Ref<Loading::LoadOptions> loadOptions);
    ~DocxReader();
    DocxReader(const DocxReader&) = delete;
    DocxReader& operator=(const DocxReader&) = delete;

    // Reads the document. A package without a main document part raises InvalidOperationException
    // "Cannot find target of relationship '{0}'".
    void Read();
    // A main part reached only through the strict relationship makes the document strict when its
    // root says conformance "strict", else transitional (still read with the strict names).
    void CheckIsoStrict();
    // The relationship types the package uses.
    [[nodiscard]] WordML::DocxRelationshipTypes RelTypes() const;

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

private:
    void ReadSignatures();
    // The core, extended and custom properties, each from the entry the package names for it.
    void ReadProperties();
    void ReadPropertiesPart(OpcPackaging::OpcPackagePart* part, void (*read)(Xml::AnyXmlReader&, Document&));
    [[nodiscard]] OpcPackaging::OpcPackagePart& MainPart() const;

    Document& document_;
    Ref<Loading::LoadOptions> loadOptions_;
    std::unique_ptr<WarningCallbackCoreAdapter> warningAdapter_;
    std::unique_ptr<OpcPackaging::OpcPackageBase> package_;
    // A package reached through the strict relationship keeps the strict names even when its
    // main part turns out to be transitional.
    bool strictRelTypes_ = false;
};

}  // namespace Quiren::Tarnel::Docx
