// The horizontal device metrics table ('hdmx'): integer advance widths per pixel size.
#pragma once

#include <cstdint>
#include <vector>

#include "base/core/Array.h"
#include "text/fonts/sfnt/TTTable.h"

namespace Quiren::IO {
class BigEndianBinaryReader;
}

namespace Quiren::Fonts {

class HdmxDeviceRecord {
public:
    // A record size below numGlyphs + 2 raises "Wrong hdmx device record size.".
    [[nodiscard]] static HdmxDeviceRecord Read(IO::BigEndianBinaryReader& reader, int32_t numGlyphs,
                                               int32_t recordSize);
    // The record padded with zeros to `recordSize` bytes.
    void Write(IO::BigEndianBinaryWriter& writer, int32_t recordSize) const;
    // Pixel size and maximum width only.
    void Write(IO::BigEndianBinaryWriter& writer) const;
    [[nodiscard]] static int32_t GetActualRecordSize(int32_t numGlyphs) noexcept { return numGlyphs + 2; }
    [[nodiscard]] int32_t GetActualRecordSize() const noexcept {
        return GetActualRecordSize(Widths.Length());
    }

    uint8_t PixelSize = 0;
    uint8_t MaxWidth = 0;
    ByteArray Widths = ByteArray(0);
};

class HdmxTable : public TTTable {
public:
    // A negative record count, a record size below numGlyphs + 2, or records the stream cannot
    // hold raise "Unsupported hdmx table format." before anything is allocated.
    [[nodiscard]] static Ref<HdmxTable> Read(IO::BigEndianBinaryReader& reader, int32_t numGlyphs);
    void Write(IO::BigEndianBinaryWriter& writer) const override;
    void WriteHeader(IO::BigEndianBinaryWriter& writer) const;
    // numGlyphs + 2 rounded up to a multiple of 4.
    void SetOptimalRecordSize();

    uint16_t Version = 0;
    int32_t NumGlyphs = 0;
    int32_t SizeDeviceRecord = 0;
    std::vector<HdmxDeviceRecord> Records;
};

}  // namespace Quiren::Fonts
