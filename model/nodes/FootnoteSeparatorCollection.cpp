#include "model/nodes/FootnoteSeparatorCollection.h"

#include "base/core/Exceptions.h"
#include "model/nodes/DocumentBase.h"

namespace Quiren::Tarnel::Notes {

FootnoteSeparator* FootnoteSeparatorCollection::Item(FootnoteSeparatorType separatorType) const noexcept {
    const auto index = static_cast<size_t>(separatorType);
    return index < kTypes ? separators_[index].Get() : nullptr;
}

void FootnoteSeparatorCollection::Add(FootnoteSeparator* separator) {
    if (!separator)
        throw ArgumentNullException(u"separator");
    const auto index = static_cast<size_t>(separator->SeparatorType());
    if (index >= kTypes)
        throw ArgumentOutOfRangeException(u"separator");
    separators_[index].Reset(separator);
}

bool FootnoteSeparatorCollection::IsDefault() const {
    for (const auto& separator : separators_)
        if (separator.Get() && !separator.Get()->IsDefault())
            return false;
    return true;
}

std::vector<Ref<FootnoteSeparator>> FootnoteSeparatorCollection::ToArray() const {
    std::vector<Ref<FootnoteSeparator>> items;
    for (const NodeOwner<FootnoteSeparator>& separator : separators_)
        if (separator)
            items.emplace_back(separator.Get());
    return items;
}

FootnoteSeparatorCollection* FootnoteSeparatorCollection::Clone(DocumentBase* newRoot, const Object* newOwner,
                                                                INodeCloningListener* cloningListener) const {
    auto* copy = new FootnoteSeparatorCollection(newRoot, newOwner);
    for (size_t i = 0; i < kTypes; ++i) {
        if (!separators_[i])
            continue;
        Ref<Node> clone = separators_[i]->Clone(true, cloningListener);
        auto* separator = static_cast<FootnoteSeparator*>(clone.Get());
        copy->separators_[i].Reset(separator);
        // Only the collection holds the copy now, so it can move without moving a document pin.
        clone = nullptr;
        newRoot->AdoptUnreferencedTree(separator);
    }
    return copy;
}

}  // namespace Quiren::Tarnel::Notes
