#include "base/packaging/OpcPackagePartCollection.h"

#include "base/core/Exceptions.h"
#include "base/util/StringOrdinalComparer.h"

namespace Quiren::OpcPackaging {

OpcPackagePartCollection::OpcPackagePartCollection(PartNameComparer comparer)
    : parts_(comparer ? std::move(comparer) : PartNameComparer(StringOrdinalIgnoreCaseComparer::Instance())) {
}

void OpcPackagePartCollection::Add(const Ref<OpcPackagePart>& part) {
    if (!parts_.emplace(part->Name(), part).second) {
        throw ArgumentException(u"An entry with the same key already exists.");
    }
}

OpcPackagePart* OpcPackagePartCollection::Item(const String& name) const {
    auto found = parts_.find(name);
    return found == parts_.end() ? nullptr : found->second.Get();
}

}  // namespace Quiren::OpcPackaging
