// Sector numbers and offsets of compound files (512-byte sectors, 64-byte mini sectors).
#pragma once

#include <cstdint>

namespace Quiren::Ss {

class Sector {
public:
    Sector() = delete;

    static constexpr int32_t FREESECT = -1;
    static constexpr int32_t ENDOFCHAIN = -2;
    static constexpr int32_t FATSECT = -3;
    static constexpr int32_t DIFSECT = -4;
    static constexpr int32_t kSize = 512;
    static constexpr int32_t kMiniSize = 64;

    // (sector + 1) * 512 for a regular sector, sector * 64 for a mini sector, in unsigned 32-bit
    // arithmetic: the format handled is limited to 4 GiB.
    static constexpr uint32_t SectorToOffset(int32_t sector, bool regular) {
        uint32_t s = static_cast<uint32_t>(sector);
        return regular ? (s + 1u) * 512u : s * 64u;
    }
    static constexpr uint32_t SectorToOffsetBySize(int32_t sector, int32_t sectorSize) {
        return SectorToOffset(sector, sectorSize == kSize);
    }
    static constexpr int32_t OffsetToSector(int64_t offset, bool regular) {
        return static_cast<int32_t>(regular ? offset / 512 - 1 : offset / 64);
    }
};

}  // namespace Quiren::Ss
