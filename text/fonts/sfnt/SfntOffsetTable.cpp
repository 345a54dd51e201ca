#include "text/fonts/sfnt/SfntOffsetTable.h"

#include "base/io/BigEndianBinaryReader.h"
#include "base/io/BigEndianBinaryWriter.h"

namespace Quiren::Fonts {

SfntOffsetTable SfntOffsetTable::Read(IO::BigEndianBinaryReader& reader) {
    SfntOffsetTable table;
    table.Version = reader.ReadUInt32();
    table.NumTables = reader.ReadUInt16();
    table.SearchRange = reader.ReadUInt16();
    table.EntrySelector = reader.ReadUInt16();
    table.RangeShift = reader.ReadUInt16();
    return table;
}

void SfntOffsetTable::Write(IO::BigEndianBinaryWriter& writer) const {
    writer.WriteUInt32(Version);
    writer.WriteUInt16(static_cast<uint16_t>(NumTables));
    writer.WriteUInt16(static_cast<uint16_t>(SearchRange));
    writer.WriteUInt16(static_cast<uint16_t>(EntrySelector));
    writer.WriteUInt16(static_cast<uint16_t>(RangeShift));
}

String ReadTag(IO::BigEndianBinaryReader& reader) {
    char16_t chars[4];
    for (char16_t& c : chars)
        c = reader.ReadByte();
    return String(std::u16string_view(chars, 4));
}

void WriteTag(IO::BigEndianBinaryWriter& writer, const String& tag) {
    for (int32_t i = 0; i < 4; ++i)
        writer.WriteByte(i < tag.Length() ? static_cast<uint8_t>(tag[i] & 0xFF) : uint8_t{' '});
}

SfntTableRecordEntry SfntTableRecordEntry::Read(IO::BigEndianBinaryReader& reader) {
    SfntTableRecordEntry entry;
    entry.Tag = ReadTag(reader);
    entry.CheckSum = reader.ReadUInt32();
    entry.Offset = reader.ReadUInt32();
    entry.Length = reader.ReadUInt32();
    return entry;
}

void SfntTableRecordEntry::Write(IO::BigEndianBinaryWriter& writer) const {
    WriteTag(writer, Tag);
    writer.WriteUInt32(CheckSum);
    writer.WriteUInt32(Offset);
    writer.WriteUInt32(Length);
}

uint32_t SfntTableRecordEntry::CalculateChecksum(const uint8_t* data, size_t length) noexcept {
    uint32_t sum = 0;
    for (size_t i = 0; i < length; i += 4) {
        uint32_t word = 0;
        for (size_t k = 0; k < 4; ++k)
            word = (word << 8) | (i + k < length ? data[i + k] : 0u);
        sum += word;
    }
    return sum;
}

uint32_t SfntTableRecordEntry::CalculateChecksum(const ByteArray& bytes) {
    return CalculateChecksum(bytes.Data(), static_cast<size_t>(bytes.Length()));
}

}  // namespace Quiren::Fonts
