// The style table of a document. For now only its ownership and copying exist; the styles
// themselves come with the styles subsystem.
#pragma once

#include "base/core/OwnedObject.h"

namespace Quiren::Tarnel {

class DocumentBase;

// Owned by its document (see OwnedObject): a reference to the table keeps the document alive.
class StyleCollection : public OwnedObject {
public:
    // An empty style table bound to `document`; `owner` is the same document seen as an Object
    // (this folder sits below the node tree and cannot convert the pointer itself).
    StyleCollection(DocumentBase* document, const Object* owner) noexcept
        : OwnedObject(owner), document_(document) {}

    [[nodiscard]] DocumentBase* Document() const noexcept { return document_; }
    // An empty-bound copy for `newRoot`, owned by it.
    [[nodiscard]] StyleCollection* Clone(DocumentBase* newRoot, const Object* newOwner) const {
        return new StyleCollection(newRoot, newOwner);
    }

private:
    DocumentBase* document_;  // not owned: the owner
};

}  // namespace Quiren::Tarnel
