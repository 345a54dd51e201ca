#include "base/storage/property/Property.h"

#include <algorithm>

#include "base/core/Exceptions.h"

namespace Quiren::Ss::Property {

const Property& PropertyCollection::operator[](int32_t index) const {
    if (index < 0 || index >= Count())
        throw ArgumentOutOfRangeException(u"index");
    return items_[static_cast<size_t>(index)];
}

int32_t PropertyCollection::CountOfPropertiesWithNames() const {
    return static_cast<int32_t>(
        std::count_if(items_.begin(), items_.end(), [](const Property& p) { return p.HasName(); }));
}

}  // namespace Quiren::Ss::Property
