#include "text/bidi/BidiSourceRun.h"

#include "base/core/Exceptions.h"

namespace Quiren {

BidiLevel BidiLevelList::operator[](int32_t index) const {
    if (index < 0 || index >= Length())
        throw IndexOutOfRangeException();
    return levels_[static_cast<size_t>(index)];
}

int32_t BidiLevelList::GetHashCode() const noexcept {
    uint32_t hash = 17;
    for (BidiLevel level : levels_)
        hash = hash * 397 ^ static_cast<uint32_t>(level);
    return static_cast<int32_t>(hash);
}

}  // namespace Quiren
