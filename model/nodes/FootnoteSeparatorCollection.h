// The footnote and endnote separators of a document. For now only its ownership and copying
// exist; separators come with footnotes.
#pragma once

#include "base/core/OwnedObject.h"

namespace Quiren::Tarnel {
class DocumentBase;
class INodeCloningListener;
}  // namespace Quiren::Tarnel

namespace Quiren::Tarnel::Notes {

// Owned by its document (see OwnedObject). Separators it will hold are nodes of the same
// document, kept with NodeOwner so that they do not pin it.
class FootnoteSeparatorCollection : public OwnedObject {
public:
    FootnoteSeparatorCollection(DocumentBase* document, const Object* owner) noexcept
        : OwnedObject(owner), document_(document) {}

    [[nodiscard]] DocumentBase* Document() const noexcept { return document_; }
    // A copy bound to `newRoot`; copied separator nodes are reported to the listener.
    [[nodiscard]] FootnoteSeparatorCollection* Clone(DocumentBase* newRoot, const Object* newOwner,
                                                     INodeCloningListener* /*cloningListener*/) const {
        return new FootnoteSeparatorCollection(newRoot, newOwner);
    }

private:
    DocumentBase* document_;  // not owned: the owner
};

}  // namespace Quiren::Tarnel::Notes
