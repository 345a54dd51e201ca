// An OPC package as one XML document (Flat OPC): a pkg:part element per part, XML parts embedded
// as elements, the others as base64 text. There is no content-types part: each part element
// carries its content type.
#pragma once

#include "base/packaging/OpcPackageBase.h"

namespace Quiren::OpcPackaging {

class OpcFlatPackage : public OpcPackageBase {
public:
    static constexpr char16_t kPackageNamespace[] = u"http://schemas.microsoft.com/office/2006/xmlPackage";

    // An empty package for writing.
    OpcFlatPackage() = default;
    // Loads the parts and their relationships; the stream is read from its start and not closed.
    // Malformed XML raises XmlException; base64 that does not decode even after repair raises the
    // format error.
    explicit OpcFlatPackage(const Ref<Stream>& stream);

    // Every part must carry a content type (the invalid-operation error otherwise).
    void Save(Stream& stream) override;
    // The stream's text from its position without an XML declaration at its very start (after an
    // optional byte-order mark and white space).
    [[nodiscard]] static String GetXmlString(Stream& stream);

private:
    void LoadParts(const Ref<Stream>& stream);
};

}  // namespace Quiren::OpcPackaging
