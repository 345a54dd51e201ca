// The document-wide settings record. For now it carries what the node tree reads; the settings
// subsystem fills in the rest.
#pragma once

#include "base/core/OwnedObject.h"

namespace Quiren::Tarnel::Settings {

// Owned by its document (see OwnedObject).
class DocPr : public OwnedObject {
public:
    explicit DocPr(const Object* owner) noexcept : OwnedObject(owner) {}

    // Whether edits are recorded as tracked revisions.
    [[nodiscard]] bool TrackRevisions() const noexcept { return trackRevisions_; }
    void SetTrackRevisions(bool value) noexcept { trackRevisions_ = value; }

    // An independent copy owned by `newOwner`.
    [[nodiscard]] DocPr* Clone(const Object* newOwner) const {
        auto* copy = new DocPr(newOwner);
        copy->trackRevisions_ = trackRevisions_;
        return copy;
    }

private:
    bool trackRevisions_ = false;
};

}  // namespace Quiren::Tarnel::Settings
