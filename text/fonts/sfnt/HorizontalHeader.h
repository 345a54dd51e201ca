// The horizontal and vertical header tables ('hhea', 'vhea'), which share one 36-byte layout.
#pragma once

#include <array>
#include <cstdint>

#include "text/fonts/sfnt/TTTable.h"

namespace Quiren::IO {
class BigEndianBinaryReader;
}

namespace Quiren::Fonts {

// The fields under their horizontal names; for 'vhea' ascender is the vertical ascent, advance
// width max the advance height max, and so on.
class MetricsHeaderBase : public TTTable {
public:
    void Write(IO::BigEndianBinaryWriter& writer) const override;

    uint32_t Version = 0;
    int16_t Ascender = 0;
    int16_t Descender = 0;
    int16_t LineGap = 0;
    uint16_t AdvanceWidthMax = 0;
    int16_t MinLeftSideBearing = 0;
    int16_t MinRightSideBearing = 0;
    int16_t XMaxExtent = 0;
    int16_t CaretSlopeRise = 0;
    int16_t CaretSlopeRun = 0;
    int16_t CaretOffset = 0;
    std::array<int16_t, 4> Reserved{};
    int16_t MetricDataFormat = 0;
    // numberOfHMetrics, or numOfLongVerMetrics.
    uint16_t NumberOfMetrics = 0;

protected:
    // Everything after the version.
    void ReadFields(IO::BigEndianBinaryReader& reader);
};

class HorizontalHeader : public MetricsHeaderBase {
public:
    // A version other than 1.0 or 2.0 raises "Unsupported horizontal header version.".
    explicit HorizontalHeader(IO::BigEndianBinaryReader& reader);
};

// Any version is accepted.
class VerticalHeader : public MetricsHeaderBase {
public:
    explicit VerticalHeader(IO::BigEndianBinaryReader& reader);
};

}  // namespace Quiren::Fonts
