// Writes "/[Content_Types].xml": a Default per extension of the usual binary content types, the
// Defaults for rels and xml, and an Override per other part.
#pragma once

#include "base/core/String.h"

namespace Quiren::Xml {
class AnyXmlBuilder;
}

namespace Quiren::OpcPackaging {

class OpcPackageBase;

class OpcContentTypesWriter {
public:
    OpcContentTypesWriter() = delete;

    static constexpr char16_t kContentTypesNamespace[] =
        u"http://schemas.openxmlformats.org/package/2006/content-types";

    // Adds this part to the package (which must not have one yet) and writes it.
    static void Write(OpcPackageBase& package, bool prettyFormat);
    static void WriteDefaultElement(const String& extension, const String& contentType,
                                    Xml::AnyXmlBuilder& builder);
    static void WriteOverrideElement(const String& partName, const String& contentType,
                                     Xml::AnyXmlBuilder& builder);
};

}  // namespace Quiren::OpcPackaging
