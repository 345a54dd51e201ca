#include "text/fonts/sfnt/MaximumProfile.h"

#include "base/io/BigEndianBinaryReader.h"
#include "base/io/BigEndianBinaryWriter.h"

namespace Quiren::Fonts {

MaximumProfile::MaximumProfile(IO::BigEndianBinaryReader& reader) {
    Version = reader.ReadUInt32();
    if (Version != kVersion05 && Version != kVersion10)
        throw NotSupportedException(u"Unsupported maximum profile version.");
    NumGlyphs = reader.ReadUInt16();
    if (Version == kVersion10)
        for (uint16_t& limit : Limits)
            limit = reader.ReadUInt16();
}

void MaximumProfile::Write(IO::BigEndianBinaryWriter& writer) const {
    writer.WriteUInt32(Version);
    writer.WriteUInt16(static_cast<uint16_t>(NumGlyphs));
    if (Version != kVersion05)
        for (uint16_t limit : Limits)
            writer.WriteUInt16(limit);
}

}  // namespace Quiren::Fonts
