// A table of sector links (the FAT, the mini FAT or the DIFAT): entry n is the sector that follows
// sector n in its chain.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Quiren::Ss {

// Entries are unsigned 32-bit values handed out as signed numbers, so FREESECT and ENDOFCHAIN
// compare as -1 and -2. An index outside the table raises the argument-out-of-range error "index".
class SectCollection {
public:
    SectCollection() = default;
    // length / 4 entries from the bytes.
    explicit SectCollection(std::span<const uint8_t> bytes) { Append(bytes); }

    [[nodiscard]] int32_t Count() const { return static_cast<int32_t>(entries_.size()); }
    [[nodiscard]] int32_t operator[](int32_t index) const;
    void Add(int32_t value) { entries_.push_back(value); }
    void Append(std::span<const uint8_t> bytes);
    [[nodiscard]] const std::vector<int32_t>& Entries() const { return entries_; }

private:
    std::vector<int32_t> entries_;
};

}  // namespace Quiren::Ss
