// The 12-byte offset table that opens an sfnt font (and each face of a collection), and the
// 16-byte table records of the directory after it.
#pragma once

#include <cstdint>

#include "base/core/Array.h"
#include "base/core/String.h"

namespace Quiren::IO {
class BigEndianBinaryReader;
class BigEndianBinaryWriter;
}  // namespace Quiren::IO

namespace Quiren::Fonts {

// The search fields are kept as read and never used for look-ups; writers recompute them.
class SfntOffsetTable {
public:
    static constexpr uint32_t kTrueTypeVersion = 0x00010000;
    static constexpr uint32_t kCffVersion = 0x4F54544F;  // "OTTO"
    static constexpr int32_t kSize = 12;

    static SfntOffsetTable Read(IO::BigEndianBinaryReader& reader);
    void Write(IO::BigEndianBinaryWriter& writer) const;

    // A known version and at least one table.
    [[nodiscard]] bool IsValid() const noexcept {
        return (Version == kTrueTypeVersion || Version == kCffVersion) && NumTables > 0;
    }

    uint32_t Version = 0;
    int32_t NumTables = 0;
    int32_t SearchRange = 0;
    int32_t EntrySelector = 0;
    int32_t RangeShift = 0;
};

class SfntTableRecordEntry {
public:
    static constexpr int32_t kSize = 16;

    static SfntTableRecordEntry Read(IO::BigEndianBinaryReader& reader);
    void Write(IO::BigEndianBinaryWriter& writer) const;
    // The sum modulo 2^32 of the bytes read as big-endian 32-bit words, a short tail padded with
    // zero bytes on the right; 0 for no bytes.
    [[nodiscard]] static uint32_t CalculateChecksum(const ByteArray& bytes);
    [[nodiscard]] static uint32_t CalculateChecksum(const uint8_t* data, size_t length) noexcept;

    String Tag;
    uint32_t CheckSum = 0;
    uint32_t Offset = 0;
    uint32_t Length = 0;
};

// The four bytes of a tag written one character per byte (the low 8 bits of each).
void WriteTag(IO::BigEndianBinaryWriter& writer, const String& tag);
// Four bytes read as four characters.
String ReadTag(IO::BigEndianBinaryReader& reader);

}  // namespace Quiren::Fonts
