#include "text/fonts/sfnt/HdmxTable.h"

#include "base/core/Stream.h"
#include "base/io/BigEndianBinaryReader.h"
#include "base/io/BigEndianBinaryWriter.h"
#include "base/util/MathUtil.h"

namespace Quiren::Fonts {

namespace {

[[noreturn]] void ThrowRecordSize() {
    throw InvalidOperationException(u"Wrong hdmx device record size.");
}

}  // namespace

HdmxDeviceRecord HdmxDeviceRecord::Read(IO::BigEndianBinaryReader& reader, int32_t numGlyphs,
                                        int32_t recordSize) {
    if (recordSize < GetActualRecordSize(numGlyphs))
        ThrowRecordSize();
    HdmxDeviceRecord record;
    record.PixelSize = reader.ReadByte();
    record.MaxWidth = reader.ReadByte();
    record.Widths = reader.ReadBytes(numGlyphs);
    if (record.Widths.Length() != numGlyphs)
        throw EndOfStreamException();
    Stream* stream = reader.BaseStream();
    stream->SetPosition(stream->Position() + recordSize - GetActualRecordSize(numGlyphs));
    return record;
}

void HdmxDeviceRecord::Write(IO::BigEndianBinaryWriter& writer, int32_t recordSize) const {
    if (recordSize < GetActualRecordSize())
        ThrowRecordSize();
    Write(writer);
    writer.WriteBytes(Widths);
    for (int32_t i = GetActualRecordSize(); i < recordSize; ++i)
        writer.WriteByte(0);
}

void HdmxDeviceRecord::Write(IO::BigEndianBinaryWriter& writer) const {
    writer.WriteByte(PixelSize);
    writer.WriteByte(MaxWidth);
}

Ref<HdmxTable> HdmxTable::Read(IO::BigEndianBinaryReader& reader, int32_t numGlyphs) {
    Ref<HdmxTable> table = MakeRef<HdmxTable>();
    table->NumGlyphs = numGlyphs;
    table->Version = reader.ReadUInt16();
    int32_t count = reader.ReadInt16();
    table->SizeDeviceRecord = reader.ReadInt32();
    Stream* stream = reader.BaseStream();
    int64_t available = stream->Length() - stream->Position();
    if (count < 0 || table->SizeDeviceRecord < HdmxDeviceRecord::GetActualRecordSize(numGlyphs) ||
        int64_t{count} * table->SizeDeviceRecord > available)
        throw InvalidOperationException(u"Unsupported hdmx table format.");
    table->Records.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i)
        table->Records.push_back(HdmxDeviceRecord::Read(reader, numGlyphs, table->SizeDeviceRecord));
    return table;
}

void HdmxTable::WriteHeader(IO::BigEndianBinaryWriter& writer) const {
    writer.WriteUInt16(Version);
    writer.WriteInt16(static_cast<int16_t>(Records.size()));
    writer.WriteInt32(SizeDeviceRecord);
}

void HdmxTable::Write(IO::BigEndianBinaryWriter& writer) const {
    WriteHeader(writer);
    for (const HdmxDeviceRecord& record : Records)
        record.Write(writer, SizeDeviceRecord);
}

void HdmxTable::SetOptimalRecordSize() {
    SizeDeviceRecord = MathUtil::RoundUp(HdmxDeviceRecord::GetActualRecordSize(NumGlyphs), 4);
}

}  // namespace Quiren::Fonts
