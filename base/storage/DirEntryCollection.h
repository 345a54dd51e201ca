// The directory entries of a compound file in entry-number order.
#pragma once

#include <cstdint>
#include <vector>

#include "base/storage/DirEntry.h"

namespace Quiren::Ss {

class DirEntryCollection {
public:
    void Add(DirEntry entry) { entries_.push_back(std::move(entry)); }
    [[nodiscard]] int32_t Count() const { return static_cast<int32_t>(entries_.size()); }
    // An index outside the collection raises the argument-out-of-range error "index".
    DirEntry& operator[](int32_t index);
    const DirEntry& operator[](int32_t index) const;

    // Entry n, or null when n is -1, outside the collection or `self`'s own number.
    DirEntry* GetSafe(const DirEntry* self, int32_t n);
    // The child of the root named exactly `name` (case-sensitive, root's own children only), or
    // null. Cyclic sibling links are followed once.
    DirEntry* GetEntryInRoot(const String& name);
    // The directory's bytes: every entry, then fresh entries up to a multiple of 512 bytes.
    [[nodiscard]] std::vector<uint8_t> ToBytes() const;

private:
    std::vector<DirEntry> entries_;
};

}  // namespace Quiren::Ss
