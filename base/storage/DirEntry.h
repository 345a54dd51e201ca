// One 128-byte directory entry of a compound file.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "base/core/Guid.h"
#include "base/core/String.h"

namespace Quiren::Ss {

// A class id (stored in the standard GUID byte layout).
using Clsid = Guid;

class DirEntry {
public:
    static constexpr int32_t kSize = 128;
    static constexpr uint8_t kTypeEmpty = 0;
    static constexpr uint8_t kTypeStorage = 1;
    static constexpr uint8_t kTypeStream = 2;
    static constexpr uint8_t kTypeRoot = 5;

    // A fresh entry: type 0, black, no links, no name.
    DirEntry() = default;
    // Parses the bytes of one entry; a truncated entry keeps fresh values for the missing fields,
    // and a name length above 64 leaves the entry unallocated.
    static DirEntry Parse(std::span<const uint8_t> bytes);
    // Appends the 128 bytes. A name of more than 31 code units raises the invalid-operation error
    // "The name '{0}' is too long for writing to structured storage.".
    void Write(std::vector<uint8_t>& out) const;

    String name;
    int64_t creationTime = 0;
    int64_t modificationTime = 0;
    int64_t size = 0;
    uint8_t type = kTypeEmpty;
    uint8_t colour = 1;
    int32_t leftSibling = -1;
    int32_t rightSibling = -1;
    int32_t child = -1;
    int32_t stateBits = 0;
    int32_t startSector = 0;
    bool visited = false;
    Clsid clsid{};
};

}  // namespace Quiren::Ss
