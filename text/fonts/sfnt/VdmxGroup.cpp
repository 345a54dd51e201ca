#include "text/fonts/sfnt/VdmxGroup.h"

#include "base/core/Exceptions.h"
#include "base/io/BigEndianBinaryReader.h"
#include "base/io/BigEndianBinaryWriter.h"
#include "text/fonts/sfnt/SfntInternal.h"

namespace Quiren::Fonts {

namespace {

[[noreturn]] void ThrowInvalidGroup() {
    throw InvalidOperationException(u"Invalid VDMX group.");
}

}  // namespace

VdmxVTable VdmxVTable::Read(IO::BigEndianBinaryReader& reader) {
    VdmxVTable entry;
    entry.YPelHeight = reader.ReadUInt16();
    entry.YMax = reader.ReadInt16();
    entry.YMin = reader.ReadInt16();
    return entry;
}

void VdmxVTable::Write(IO::BigEndianBinaryWriter& writer) const {
    writer.WriteUInt16(YPelHeight);
    writer.WriteInt16(YMax);
    writer.WriteInt16(YMin);
}

VdmxGroup VdmxGroup::Read(IO::BigEndianBinaryReader& reader) {
    int32_t count = reader.ReadUInt16();
    reader.ReadByte();
    reader.ReadByte();
    if (count == 0)
        ThrowInvalidGroup();
    Detail::EnsureAvailable(reader, int64_t{6} * count);
    VdmxGroup group;
    group.Records.reserve(static_cast<size_t>(count));
    // 32-bit arithmetic as the format's own rounding: yMax * 65536 fits for any int16.
    int32_t sumMax = 0;
    int32_t sumMin = 0;
    for (int32_t i = 0; i < count; ++i) {
        VdmxVTable entry = VdmxVTable::Read(reader);
        int32_t h = entry.YPelHeight;
        if (h == 0)
            ThrowInvalidGroup();
        sumMax += (entry.YMax * 65536 + h / 2) / h;
        sumMin += (entry.YMin * 65536 - h / 2) / h;
        group.Records.push_back(entry);
    }
    int32_t avgMax = (count / 2 + sumMax) / count;
    int32_t avgMin = (sumMin - count / 2) / count;
    group.yMaxMultiplier_ = (avgMax + 16) >> 5;
    group.yMinMultiplier_ = (16 - avgMin) >> 5;
    return group;
}

void VdmxGroup::Write(IO::BigEndianBinaryWriter& writer) const {
    if (Records.empty())
        ThrowInvalidGroup();
    writer.WriteUInt16(static_cast<uint16_t>(Records.size()));
    writer.WriteByte(static_cast<uint8_t>(Records.front().YPelHeight & 0xFF));
    writer.WriteByte(static_cast<uint8_t>(Records.back().YPelHeight & 0xFF));
    for (const VdmxVTable& entry : Records)
        entry.Write(writer);
}

}  // namespace Quiren::Fonts
