// The list table of a document. For now only its ownership and copying exist; list definitions
// come with the lists subsystem.
#pragma once

#include "base/core/OwnedObject.h"

namespace Quiren::Tarnel {
class DocumentBase;
class INodeCloningListener;
}  // namespace Quiren::Tarnel

namespace Quiren::Tarnel::Lists {

// Owned by its document (see OwnedObject).
class ListCollection : public OwnedObject {
public:
    // An empty list table bound to `document`; `owner` is the same document seen as an Object.
    ListCollection(DocumentBase* document, const Object* owner) noexcept
        : OwnedObject(owner), document_(document) {}

    [[nodiscard]] DocumentBase* Document() const noexcept { return document_; }
    // A copy bound to `newRoot`; nodes it copies (picture bullets) are reported to the listener.
    [[nodiscard]] ListCollection* Clone(DocumentBase* newRoot, const Object* newOwner,
                                        INodeCloningListener* /*cloningListener*/) const {
        return new ListCollection(newRoot, newOwner);
    }

private:
    DocumentBase* document_;  // not owned: the owner
};

}  // namespace Quiren::Tarnel::Lists
