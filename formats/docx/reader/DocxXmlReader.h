// The pull reader over one entry of a WordprocessingML package: the word-processing reader with the
// entry it reads and the document's compliance record, warning as the DOCX source.
//
// Hostile input: an entry that declares a document type is refused before it is parsed (a
// package entry never needs one, and its entities are the classic expansion attack).
#pragma once

#include <map>

#include "formats/wordml/NrxXmlReader.h"

namespace Quiren::OpcPackaging {
class OpcPackagePart;
}

namespace Quiren::Tarnel::Docx {

class DocxXmlReader final : public WordML::NrxXmlReader {
public:
    // Reads the package entry's stream. An entry that declares a document type raises XmlException.
    DocxXmlReader(OpcPackaging::OpcPackagePart& part, IWarningCallback* callback,
                  ComplianceInfo* complianceInfo);
    // A bare stream (no part).
    DocxXmlReader(const Ref<Stream>& stream, IWarningCallback* callback, ComplianceInfo* complianceInfo);

    // The current attribute's value through the package dialect's border tokens.
    [[nodiscard]] Tarnel::LineStyle ReadLineStyle() override;

    // Null for a bare stream.
    [[nodiscard]] OpcPackaging::OpcPackagePart* Part() const noexcept { return part_; }
    [[nodiscard]] ComplianceInfo* Compliance() const noexcept { return complianceInfo_; }

    // Whether the XML held by the stream declares a document type before its root element; the
    // stream is rewound.
    [[nodiscard]] static bool DeclaresDocumentType(Stream& stream);

private:
    static const Ref<Stream>& Checked(const Ref<Stream>& stream);

    OpcPackaging::OpcPackagePart* part_ = nullptr;  // owned by the package
    ComplianceInfo* complianceInfo_ = nullptr;      // owned by the document
};

}  // namespace Quiren::Tarnel::Docx
