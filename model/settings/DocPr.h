// The document-wide settings record. For now it carries what the node tree reads; the settings
// subsystem fills in the rest.
#pragma once

#include <utility>

#include "base/core/OwnedObject.h"
#include "model/settings/XmlNamespace.h"
#include "model/settings/XmlSchemaReference.h"

namespace Quiren::Tarnel::Settings {

// Owned by its document (see OwnedObject).
class DocPr : public OwnedObject {
public:
    explicit DocPr(const Object* owner) noexcept : OwnedObject(owner) {}

    // Whether edits are recorded as tracked revisions.
    [[nodiscard]] bool TrackRevisions() const noexcept { return trackRevisions_; }
    void SetTrackRevisions(bool value) noexcept { trackRevisions_ = value; }

    // The attached schema library and the attached schemas; empty until the settings reader
    // fills them.
    [[nodiscard]] XmlNamespaceCollection& AttachedSchemaLibrary() noexcept { return schemaLibrary_; }
    [[nodiscard]] XmlSchemaReferenceCollection& AttachedSchemas() noexcept { return attachedSchemas_; }

    // An independent copy owned by `newOwner`.
    [[nodiscard]] DocPr* Clone(const Object* newOwner) const {
        auto schemaLibrary = schemaLibrary_.Clone();
        auto attachedSchemas = attachedSchemas_.Clone();
        auto* copy = new DocPr(newOwner);
        copy->trackRevisions_ = trackRevisions_;
        copy->schemaLibrary_ = std::move(schemaLibrary);
        copy->attachedSchemas_ = std::move(attachedSchemas);
        return copy;
    }

private:
    bool trackRevisions_ = false;
    XmlNamespaceCollection schemaLibrary_;
    XmlSchemaReferenceCollection attachedSchemas_;
};

}  // namespace Quiren::Tarnel::Settings
