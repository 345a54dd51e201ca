// Writes the relationship parts of a package: /_rels/.rels and one part per source with
// relationships, each added to the package.
#pragma once

#include "base/core/String.h"

namespace Quiren::OpcPackaging {

class OpcPackageBase;
class OpcRelationshipCollection;

class OpcRelsWriter {
public:
    OpcRelsWriter() = delete;

    static constexpr char16_t kRelationshipsNamespace[] =
        u"http://schemas.openxmlformats.org/package/2006/relationships";

    // The package relationships always, then every part that has relationships (taken before
    // writing starts). A relationship part that exists already makes the collection of parts fail.
    static void Write(OpcPackageBase& package, bool prettyFormat);
    // "/word/document.xml" gives "/word/_rels/document.xml.rels"; "" gives "/_rels/.rels".
    [[nodiscard]] static String GetRelsUri(const String& sourcePartName);

private:
    static void WritePart(OpcPackageBase& package, const String& sourcePartName,
                          const OpcRelationshipCollection& rels, bool prettyFormat);
};

}  // namespace Quiren::OpcPackaging
