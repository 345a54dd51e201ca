#include "model/document/FileFormatProbes.h"

#include <array>
#include <map>
#include <mutex>
#include <utility>

namespace Quiren::Tarnel {

namespace {

struct ProbeSlots {
    std::mutex mutex;
    // Keyed by the lower-cased entry name.
    std::map<String, FileFormatProbes::ZipEntryProbe> zipEntries;
    std::array<FileFormatProbes::CompoundProbe, 2> compound;
    std::array<FileFormatProbes::TextProbe, FileFormatProbes::kTextSlotCount> text;
    FileFormatProbes::VersionProbe mobi;
};

ProbeSlots& Slots() {
    static ProbeSlots slots;
    return slots;
}

template <typename Probe>
Probe Exchange(Probe& slot, Probe probe) {
    std::lock_guard lock(Slots().mutex);
    return std::exchange(slot, std::move(probe));
}

template <typename Probe>
Probe Read(const Probe& slot) {
    std::lock_guard lock(Slots().mutex);
    return slot;
}

}  // namespace

FileFormatProbes::ZipEntryProbe FileFormatProbes::SetZipEntryProbe(const String& entryName,
                                                                   ZipEntryProbe probe) {
    String key = entryName.ToLowerInvariant();
    std::lock_guard lock(Slots().mutex);
    auto& entries = Slots().zipEntries;
    auto found = entries.find(key);
    ZipEntryProbe previous = found == entries.end() ? nullptr : std::move(found->second);
    if (probe)
        entries[key] = std::move(probe);
    else if (found != entries.end())
        entries.erase(found);
    return previous;
}

FileFormatProbes::ZipEntryProbe FileFormatProbes::GetZipEntryProbe(const String& entryName) {
    String key = entryName.ToLowerInvariant();
    std::lock_guard lock(Slots().mutex);
    auto found = Slots().zipEntries.find(key);
    return found == Slots().zipEntries.end() ? nullptr : found->second;
}

FileFormatProbes::CompoundProbe FileFormatProbes::SetCompoundProbe(CompoundSlot slot, CompoundProbe probe) {
    return Exchange(Slots().compound[static_cast<size_t>(slot)], std::move(probe));
}

FileFormatProbes::CompoundProbe FileFormatProbes::GetCompoundProbe(CompoundSlot slot) {
    return Read(Slots().compound[static_cast<size_t>(slot)]);
}

FileFormatProbes::TextProbe FileFormatProbes::SetTextProbe(TextSlot slot, TextProbe probe) {
    return Exchange(Slots().text[static_cast<size_t>(slot)], std::move(probe));
}

FileFormatProbes::TextProbe FileFormatProbes::GetTextProbe(TextSlot slot) {
    return Read(Slots().text[static_cast<size_t>(slot)]);
}

FileFormatProbes::VersionProbe FileFormatProbes::SetMobiProbe(VersionProbe probe) {
    return Exchange(Slots().mobi, std::move(probe));
}

FileFormatProbes::VersionProbe FileFormatProbes::GetMobiProbe() {
    return Read(Slots().mobi);
}

}  // namespace Quiren::Tarnel
