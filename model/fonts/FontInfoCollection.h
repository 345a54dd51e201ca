// The font table of a document. For now only its ownership and copying exist; font entries come
// with the document services.
#pragma once

#include "base/core/OwnedObject.h"

namespace Quiren::Tarnel::Fonts {

// Owned by its document (see OwnedObject).
class FontInfoCollection : public OwnedObject {
public:
    explicit FontInfoCollection(const Object* owner) noexcept : OwnedObject(owner) {}
    // An independent copy owned by `newOwner`.
    [[nodiscard]] FontInfoCollection* Clone(const Object* newOwner) const {
        return new FontInfoCollection(newOwner);
    }
};

}  // namespace Quiren::Tarnel::Fonts
