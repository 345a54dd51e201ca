// Keeps the package-level parts that no reader understands: every relationship of the package
// root whose type is none the load reads becomes a custom part of the document, together with the
// entries it relates to (nested entries stand before the entry that points to them).
#pragma once

#include "base/core/String.h"

namespace Quiren::OpcPackaging {
class OpcPackageBase;
class OpcRelationshipCollection;
}  // namespace Quiren::OpcPackaging
namespace Quiren::Tarnel {
class IWarningCallback;
}
namespace Quiren::Tarnel::Markup {
class CustomPartCollection;
}

namespace Quiren::Tarnel::Docx {

class DocxCustomPartReader {
public:
    DocxCustomPartReader() = delete;

    // A relationship to a missing part is dropped silently. A target that climbs out of the
    // package or is no part name is dropped with the DataLoss warning "Relationship target '{0}'
    // is no valid part name and is ignored."; a relationship back to a part already kept (a part
    // relating to itself or to a part that leads to it) is cut, with one DataLoss warning
    // "Custom parts relate back to parts already kept; those relationships are not kept." per
    // read. `callback` may be null.
    static void Read(const OpcPackaging::OpcRelationshipCollection& rootRelationships,
                     OpcPackaging::OpcPackageBase& package, Markup::CustomPartCollection& parts,
                     IWarningCallback* callback);

    // The absolute entry name a relationship target of the entry `holderName` ("/" for the package)
    // names, or null when the target climbs above the package root, the result is no valid part
    // name or it names an entry the package writes itself (IsPackageEntryName).
    [[nodiscard]] static String ResolveTarget(const String& holderName, const String& target);
    // Whether the name is one of the entries a package save makes itself: a relationships entry
    // (its last segment ends in ".rels") or the content types entry. Letter case does not count.
    [[nodiscard]] static bool IsPackageEntryName(const String& name);
};

}  // namespace Quiren::Tarnel::Docx
