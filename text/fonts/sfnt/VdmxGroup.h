// One group of the vertical device metrics table ('VDMX'): yMax and yMin per pixel height.
#pragma once

#include <cstdint>
#include <vector>

namespace Quiren::IO {
class BigEndianBinaryReader;
class BigEndianBinaryWriter;
}  // namespace Quiren::IO

namespace Quiren::Fonts {

struct VdmxVTable {
    [[nodiscard]] static VdmxVTable Read(IO::BigEndianBinaryReader& reader);
    void Write(IO::BigEndianBinaryWriter& writer) const;

    uint16_t YPelHeight = 0;
    int16_t YMax = 0;
    int16_t YMin = 0;
};

class VdmxGroup {
public:
    // A group without entries or with a pixel height of 0 raises "Invalid VDMX group." (the
    // multipliers divide by both).
    [[nodiscard]] static VdmxGroup Read(IO::BigEndianBinaryReader& reader);
    // A group without entries raises "Invalid VDMX group.".
    void Write(IO::BigEndianBinaryWriter& writer) const;

    // Average yMax per pixel height, in 1/2048 units.
    [[nodiscard]] int32_t YMaxMultiplier() const noexcept { return yMaxMultiplier_; }
    // Minus the average yMin per pixel height, in 1/2048 units.
    [[nodiscard]] int32_t YMinMultiplier() const noexcept { return yMinMultiplier_; }

    std::vector<VdmxVTable> Records;

private:
    int32_t yMaxMultiplier_ = 0;
    int32_t yMinMultiplier_ = 0;
};

}  // namespace Quiren::Fonts
