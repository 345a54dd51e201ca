#include "base/storage/SectCollection.h"

#include "base/core/Exceptions.h"
#include "base/io/LittleEndian.h"

namespace Quiren::Ss {

int32_t SectCollection::operator[](int32_t index) const {
    if (index < 0 || index >= Count())
        throw ArgumentOutOfRangeException(u"index");
    return entries_[static_cast<size_t>(index)];
}

void SectCollection::Append(std::span<const uint8_t> bytes) {
    entries_.reserve(entries_.size() + bytes.size() / 4);
    for (size_t i = 0; i + 4 <= bytes.size(); i += 4) {
        entries_.push_back(static_cast<int32_t>(IO::LittleEndian::Get32(bytes.data() + i)));
    }
}

}  // namespace Quiren::Ss
