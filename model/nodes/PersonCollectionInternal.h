// The people (comment authors) of a document. For now only its ownership and copying exist; the
// entries come with comments.
#pragma once

#include "base/core/OwnedObject.h"

namespace Quiren::Tarnel {

// Owned by its document (see OwnedObject).
class PersonCollectionInternal : public OwnedObject {
public:
    explicit PersonCollectionInternal(const Object* owner) noexcept : OwnedObject(owner) {}
    // A copy owned by `newOwner`.
    [[nodiscard]] PersonCollectionInternal* Clone(const Object* newOwner) const {
        return new PersonCollectionInternal(newOwner);
    }
};

}  // namespace Quiren::Tarnel
