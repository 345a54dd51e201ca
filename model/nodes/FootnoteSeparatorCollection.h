// The footnote and endnote separators of a document, at most one of each type.
//
// Owned by its document (see OwnedObject). The separators are nodes of the same document, kept
// with NodeOwner so that they do not pin it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "base/core/OwnedObject.h"
#include "model/nodes/FootnoteSeparator.h"
#include "model/nodes/Node.h"

namespace Quiren::Tarnel {
class DocumentBase;
class INodeCloningListener;
}  // namespace Quiren::Tarnel

namespace Quiren::Tarnel::Notes {

class FootnoteSeparatorCollection : public OwnedObject {
public:
    FootnoteSeparatorCollection(DocumentBase* document, const Object* owner) noexcept
        : OwnedObject(owner), document_(document) {}

    [[nodiscard]] DocumentBase* Document() const noexcept { return document_; }
    // The separator of the type, or null (also for a type outside the enumeration).
    [[nodiscard]] FootnoteSeparator* Item(FootnoteSeparatorType separatorType) const noexcept;
    // Stores the separator under its own type, replacing an earlier one. A null separator raises
    // ArgumentNullException ("separator").
    void Add(FootnoteSeparator* separator);
    // Every stored separator is default (see FootnoteSeparator::IsDefault); true when empty.
    [[nodiscard]] bool IsDefault() const;
    // The stored separators in type order.
    [[nodiscard]] std::vector<Ref<FootnoteSeparator>> ToArray() const;
    // A copy bound to `newRoot`, holding deep clones of the separators moved into it.
    [[nodiscard]] FootnoteSeparatorCollection* Clone(DocumentBase* newRoot, const Object* newOwner,
                                                     INodeCloningListener* cloningListener) const;

private:
    static constexpr size_t kTypes = 6;

    DocumentBase* document_;  // not owned: the owner
    std::array<NodeOwner<FootnoteSeparator>, kTypes> separators_;
};

}  // namespace Quiren::Tarnel::Notes
