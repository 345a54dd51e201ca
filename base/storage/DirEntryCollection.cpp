#include "base/storage/DirEntryCollection.h"

#include <unordered_set>

#include "base/core/Exceptions.h"
#include "base/storage/Sector.h"

namespace Quiren::Ss {

DirEntry& DirEntryCollection::operator[](int32_t index) {
    if (index < 0 || index >= Count())
        throw ArgumentOutOfRangeException(u"index");
    return entries_[static_cast<size_t>(index)];
}

const DirEntry& DirEntryCollection::operator[](int32_t index) const {
    if (index < 0 || index >= Count())
        throw ArgumentOutOfRangeException(u"index");
    return entries_[static_cast<size_t>(index)];
}

DirEntry* DirEntryCollection::GetSafe(const DirEntry* self, int32_t n) {
    if (n == -1 || static_cast<uint32_t>(n) >= entries_.size())
        return nullptr;
    DirEntry* entry = &entries_[static_cast<size_t>(n)];
    return entry == self ? nullptr : entry;
}

DirEntry* DirEntryCollection::GetEntryInRoot(const String& name) {
    if (entries_.empty())
        return nullptr;
    DirEntry* start = GetSafe(&entries_[0], entries_[0].child);
    if (!start)
        return nullptr;
    // Depth-first, left before right, without recursion: sibling chains can be very long.
    std::unordered_set<int32_t> visited;
    std::vector<DirEntry*> pending{start};
    while (!pending.empty()) {
        DirEntry* entry = pending.back();
        pending.pop_back();
        if (entry->name == name)
            return entry;
        for (int32_t link : {entry->rightSibling, entry->leftSibling}) {
            DirEntry* next = GetSafe(entry, link);
            if (next && visited.insert(link).second)
                pending.push_back(next);
        }
    }
    return nullptr;
}

std::vector<uint8_t> DirEntryCollection::ToBytes() const {
    std::vector<uint8_t> out;
    out.reserve(entries_.size() * DirEntry::kSize + Sector::kSize);
    for (const DirEntry& entry : entries_)
        entry.Write(out);
    DirEntry fresh;
    while (out.size() % Sector::kSize != 0)
        fresh.Write(out);
    return out;
}

}  // namespace Quiren::Ss
