// The 512-byte header of a compound file.
#pragma once

#include <cstdint>
#include <vector>

namespace Quiren {
class Stream;
}

namespace Quiren::Ss {

// Only version 3 files (512-byte sectors) are read; the shift fields are kept but not consulted.
class Header {
public:
    static constexpr uint64_t kSignature = 0xE11AB1A1E011CFD0ull;
    // Offset of the first DIFAT entries within the header.
    static constexpr int32_t kDifatOffset = 76;
    static constexpr int32_t kHeaderDifatCount = 109;

    // A fresh header for writing.
    Header() = default;
    // Reads the first 76 bytes from the stream at position 0. A wrong signature raises the
    // invalid-operation error "This is not a structured storage file."; major version 4 or more the
    // not-supported error "This structured storage version is not supported."; a short file the
    // end-of-stream error.
    static Header Read(Stream* stream);
    // Writes the first 76 bytes at the stream's position.
    void Write(Stream* stream) const;

    [[nodiscard]] bool IsBigEnoughForFat(int64_t size) const { return size >= miniStreamCutoff; }
    [[nodiscard]] int64_t MiniFatLength() const { return static_cast<int64_t>(numMiniFatSectors) << 9; }

    int32_t numDirSectors = 0;
    int32_t numFatSectors = 0;
    int32_t firstDirSector = 0;
    int32_t miniStreamCutoff = 0x1000;
    int32_t firstMiniFatSector = 0;
    int32_t numMiniFatSectors = 0;
    int32_t firstDifatSector = 0;
    int32_t numDifatSectors = 0;
    uint16_t minorVersion = 0x21;
    uint16_t majorVersion = 3;
    uint16_t sectorShift = 9;
    uint16_t miniSectorShift = 6;
};

}  // namespace Quiren::Ss
