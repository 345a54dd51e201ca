#include "text/fonts/sfnt/HorizontalHeader.h"

#include "base/io/BigEndianBinaryReader.h"
#include "base/io/BigEndianBinaryWriter.h"

namespace Quiren::Fonts {

void MetricsHeaderBase::ReadFields(IO::BigEndianBinaryReader& reader) {
    Ascender = reader.ReadInt16();
    Descender = reader.ReadInt16();
    LineGap = reader.ReadInt16();
    AdvanceWidthMax = reader.ReadUInt16();
    MinLeftSideBearing = reader.ReadInt16();
    MinRightSideBearing = reader.ReadInt16();
    XMaxExtent = reader.ReadInt16();
    CaretSlopeRise = reader.ReadInt16();
    CaretSlopeRun = reader.ReadInt16();
    CaretOffset = reader.ReadInt16();
    for (int16_t& r : Reserved)
        r = reader.ReadInt16();
    MetricDataFormat = reader.ReadInt16();
    NumberOfMetrics = reader.ReadUInt16();
}

void MetricsHeaderBase::Write(IO::BigEndianBinaryWriter& writer) const {
    writer.WriteUInt32(Version);
    for (int16_t v : {Ascender, Descender, LineGap})
        writer.WriteInt16(v);
    writer.WriteUInt16(AdvanceWidthMax);
    for (int16_t v :
         {MinLeftSideBearing, MinRightSideBearing, XMaxExtent, CaretSlopeRise, CaretSlopeRun, CaretOffset})
        writer.WriteInt16(v);
    for (int16_t r : Reserved)
        writer.WriteInt16(r);
    writer.WriteInt16(MetricDataFormat);
    writer.WriteUInt16(NumberOfMetrics);
}

HorizontalHeader::HorizontalHeader(IO::BigEndianBinaryReader& reader) {
    Version = reader.ReadUInt32();
    if (Version != 0x00010000 && Version != 0x00020000)
        throw NotSupportedException(u"Unsupported horizontal header version.");
    ReadFields(reader);
}

VerticalHeader::VerticalHeader(IO::BigEndianBinaryReader& reader) {
    Version = reader.ReadUInt32();
    ReadFields(reader);
}

}  // namespace Quiren::Fonts
