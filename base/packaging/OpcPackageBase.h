// The in-memory model of an OPC package shared by its two physical forms (zipped and flat): the
// parts, each with a content type, bytes and relationships, and the package relationships. Part
// names and relationship targets are names inside the package, never file-system paths.
#pragma once

#include "base/core/Stream.h"
#include "base/core/String.h"
#include "base/packaging/OpcPackagePart.h"
#include "base/packaging/OpcPackagePartCollection.h"
#include "base/packaging/OpcRelationshipCollection.h"

namespace Quiren::OpcPackaging {

class OpcPackageBase {
public:
    OpcPackageBase(const OpcPackageBase&) = delete;
    OpcPackageBase& operator=(const OpcPackageBase&) = delete;
    virtual ~OpcPackageBase();

    virtual void Save(Stream& stream) = 0;

    [[nodiscard]] OpcRelationshipCollection& Rels() noexcept { return rels_; }
    [[nodiscard]] OpcPackagePartCollection& Parts() noexcept { return parts_; }

    // The part or null.
    [[nodiscard]] OpcPackagePart* GetPartByName(const String& name) const { return parts_.Item(name); }
    // None raises the invalid-operation error "Cannot find part '{0}'.".
    [[nodiscard]] OpcPackagePart* FetchPartByName(const String& name) const;
    // The target of the source's (null: the package's) first relationship of the type, in id
    // order, or null.
    [[nodiscard]] OpcPackagePart* GetPartByRelationshipType(OpcPackagePart* sourcePart,
                                                            const String& type) const;
    // None raises the invalid-operation error "Cannot find target of relationship '{0}'".
    [[nodiscard]] OpcPackagePart* FetchPartByRelationshipType(OpcPackagePart* sourcePart,
                                                              const String& type) const;
    [[nodiscard]] bool Exists(const String& type) const { return rels_.GetFirstByType(type) != nullptr; }
    // Adds a part named relative to the parent (null: the package) and the relationship to it,
    // whose id goes to `relationshipId` when given.
    OpcPackagePart* CreateChildPart(OpcPackagePart* parentPart, const String& name, const String& contentType,
                                    const String& relationshipType, String* relationshipId = nullptr);

    // The target relative to the source's folder ("../customXml/item1.xml"); a target without a
    // leading "/" is returned as is.
    [[nodiscard]] static String MakeRelative(const String& sourcePartName, const String& targetPartName);
    // The absolute name of a target relative to the source; "NULL" (any case) gives "". "./" and
    // escapes are not interpreted.
    [[nodiscard]] static String MakeAbsolute(const String& sourcePartName, const String& target);
    // Fills the relationships of the package and of every part from the relationship parts present.
    void LoadRelationships();
    // A Relationship without Target is dropped; one without Id or Type raises the argument error.
    static void ReadRelationships(OpcPackagePart& relationshipPart, OpcRelationshipCollection& collection);

protected:
    explicit OpcPackageBase(PartNameComparer partNameComparer = nullptr);

private:
    OpcRelationshipCollection rels_{u"/"};
    OpcPackagePartCollection parts_;
};

}  // namespace Quiren::OpcPackaging
